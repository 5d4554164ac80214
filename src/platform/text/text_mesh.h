#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/object_node.h"
#include "platform/text/font.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// The point of a text's box that lies at its node's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// UTF-8 text in a scalable font, for an `ObjectNode` to carry. It can be measured off stage. Light text gets a thin
/// dark edge, so that it reads on any background.
class TextMesh final : public SceneObject {
public:
    /// A font size of 220 is an em of 22 points. Without a font the mesh has no size and draws nothing.
    TextMesh(Font* font, std::string_view text, int fontSize);

    Font* font() const { return _font; }
    void SetFont(Font* font);

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);

    int fontSize() const { return _fontSize; }

    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

    TextAnchor anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) { _anchor = anchor; }

    /// A factor on the distance between lines.
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float lineSpacing) { _lineSpacing = lineSpacing; }

    /// Whether `<color=#RRGGBB>` and `</color>` are obeyed instead of shown. On by default; off for outside text.
    void SetRichText(bool richText);

    /// Whether light letters get a dark edge. On by default.
    void SetEdged(bool edged) { _edged = edged; }

    /// The box around all lines, in the local space of the node that carries the mesh.
    Rect bounds() const;

    /// How far one character moves the pen, in points.
    float CharacterWidth(char32_t codePoint) const;

    void Draw(const Canvas& canvas, const Node& host) override;

private:
    struct Letter {
        char32_t codePoint = 0;
        std::size_t line = 0;
        float x = 0; // points from the start of its line
        std::optional<Color> color;
    };

    enum class Pass { Edge, Fill };

    float em() const { return static_cast<float>(_fontSize) / 10; }
    void LayOut();
    void DrawLetters(const Canvas& canvas, Pass pass) const;

    Font* _font;
    std::string _text;
    int _fontSize;
    Color _color = WHITE;
    TextAlignment _alignment = TextAlignment::Center;
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    float _lineSpacing = 1;
    bool _richText = true;
    bool _edged = true;

    std::u32string _codePoints;
    std::vector<Letter> _letters;
    std::vector<float> _lineWidths;
};

} // namespace engine

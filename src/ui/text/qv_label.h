#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/object_node.h"
#include "platform/text/text_mesh.h"

namespace engine {
class Sprite;
}

namespace gulpo {

/// The text of every screen, in a scalable font that has all of the game's scripts. It starts out white and centred.
class QVLabel : public engine::ObjectNode {
public:
    static constexpr engine::TextAlignment defaultAlignment = engine::TextAlignment::Center;
    static constexpr engine::TextAnchor defaultAnchor = engine::TextAnchor::MiddleCenter;
    static constexpr int NO_LINE_LIMIT = -1;

    /// A label is as big as its text, whatever width and height it is offered.
    QVLabel(engine::Font* font, std::string_view text, int fontSize, int labelWidth = -1, int labelHeight = -1);

    /// Starts afresh with a new mesh in the label's font.
    void SetupTextMesh(std::string_view text, int fontSize, int labelWidth = -1, int labelHeight = -1);

    const std::string& text() const { return _textMesh->text(); }
    void SetText(std::string_view text) { _textMesh->SetText(text); }

    const engine::Color& color() const { return _textMesh->color(); }
    void SetColor(const engine::Color& color) { _textMesh->SetColor(color); }

    engine::TextAlignment textAlignment() const { return _textMesh->alignment(); }
    void SetTextAlignment(engine::TextAlignment alignment) { _textMesh->SetAlignment(alignment); }

    float lineSpacing() const { return _textMesh->lineSpacing(); }
    void SetLineSpacing(float lineSpacing) { _textMesh->SetLineSpacing(lineSpacing); }

    /// Colour tags are obeyed unless this is switched off, as it must be for outside text such as a player's name.
    void SetRichText(bool richText);

    /// Light text has a dark edge unless this is switched off, as it is for a copy that lies behind another label.
    void SetEdged(bool edged) { _textMesh->SetEdged(edged); }

    /// The size as drawn in the label's container: with its own scale and rotation, but not its ancestors'. The height
    /// leaves out half a `lineHeight`.
    float width() const;
    float height() const;
    float lineHeight() const { return engine::Font::LINE_HEIGHT; }

    /// The centre of the box that layouts give the label.
    float boundsX() const { return x(); }
    float boundsY() const { return y() + lineHeight() / 2; }

    /// Wraps every paragraph, and keeps no more than `maxLines` of them.
    void FitToWidth(float wantedWidth, int maxLines = NO_LINE_LIMIT);

    /// Drops the words that do not fit on one line, or the end of a first word that is too wide by itself.
    void TruncateToWidth(float wantedWidth);

    /// Breaks a text that is too wide once, in its middle.
    void Split(float wantedWidth);

    /// `s` as this label would wrap it, with at most `maxLines` breaks between words.
    std::string wrapLine(std::string_view s, float w, int maxLines);

    /// Makes a sprite the label's backdrop.
    void SizeToLabel(engine::Sprite& sprite, float padding) const;

private:
    engine::Rect DrawnBounds() const;
    float CharacterWidth(char32_t codePoint);

    engine::Font* _font;
    std::shared_ptr<engine::TextMesh> _textMesh;
    std::map<char32_t, float> _characterWidths; // at the scale that the label had when each was first wrapped
    bool _richText = true;
};

} // namespace gulpo

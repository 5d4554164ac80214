#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/text_mesh.h"
#include "platform/widgets/widget.h"

namespace engine {

/// Plain text that never outgrows its width; its height follows. Markup is shown, not obeyed.
class TextBox final : public Widget {
public:
    enum class Fit {
        Wrap,
        OneLine, ///< shrinks a text that is too long, and cuts it when that is not enough
    };

    struct Style {
        int fontSize = 0;
        Color color;
        Fit fit = Fit::Wrap;
        TextAlignment alignment = TextAlignment::Center;
    };

    TextBox(std::string_view text, float width, const Style& style);

    /// As it was given.
    const std::string& text() const { return _text; }
    void SetText(std::string_view text);

    void SetFont(Font& font);
    void SetColor(const Color& color) { _mesh->SetColor(color); }

    /// Of the letters themselves.
    float textWidth() const { return _mesh->bounds().width * _letters->scale(); }

private:
    void Refit();

    std::string _text;
    Fit _fit;
    std::shared_ptr<TextMesh> _mesh;
    std::shared_ptr<ObjectNode> _letters;
};

} // namespace engine

/*
 * Lays out a text within a fixed width by wrapping it, or by cutting and shrinking it to a single
 * line. The text as given is kept apart from the mesh, so each change of text or font goes through
 * Refit and starts from the full text again.
 */
#include "platform/widgets/text_box.h"

#include <algorithm>

#include "platform/widgets/text_wrap.h"

namespace engine {
namespace {

constexpr float LINE_SPACING = 0.92f;
constexpr float MIN_SCALE = 0.55f;

} // namespace

TextBox::TextBox(std::string_view text, float width, const Style& style)
    : Widget({width, 0}),
      _text(text),
      _fit(style.fit),
      _mesh(std::make_shared<TextMesh>(theme().font, "", style.fontSize)),
      _letters(Add<ObjectNode>()) {
    _mesh->SetRichText(false);
    _mesh->SetColor(style.color);
    _mesh->SetAlignment(style.alignment);
    _mesh->SetLineSpacing(LINE_SPACING);
    _letters->SetObject(_mesh);
    Refit();
}

void TextBox::SetText(std::string_view text) {
    _text = text;
    Refit();
}

void TextBox::SetFont(Font& font) {
    _mesh->SetFont(&font);
    Refit();
}

void TextBox::Refit() {
    const CharacterWidth widthOf = [this](char32_t codePoint) { return _mesh->CharacterWidth(codePoint); };
    // A single line may be wider than the box by as much as MIN_SCALE can undo: a width of 110
    // admits 200, which is then scaled by 0.55.
    _mesh->SetText(_fit == Fit::Wrap ? WrapText(_text, width(), widthOf)
                                     : TruncateText(_text, width() / MIN_SCALE, widthOf));
    _letters->SetScale(width() / std::max(_mesh->bounds().width, width()));
    SetHeight(_mesh->bounds().height);

    // Centre gives 0. One step to either side moves letters of 60 in a box of 100 by 20, up to the
    // edge.
    const int side = static_cast<int>(_mesh->alignment()) - static_cast<int>(TextAlignment::Center);
    _letters->SetX(static_cast<float>(side) * (width() - textWidth()) / 2);
}

} // namespace engine

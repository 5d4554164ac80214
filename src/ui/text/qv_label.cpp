/*
 * Shows text through a mesh and can refit that text to a width. The fitting methods decode the
 * mesh's text to code points, have it wrapped or cut by this label's character widths, and set the
 * result back as the text, so the unfitted text is not kept. The widths are cached until a new
 * mesh is set up.
 */
#include "ui/text/qv_label.h"

#include <cmath>
#include <functional>

#include "platform/scene/sprite.h"
#include "platform/text/utf8.h"
#include "ui/text/word_wrap.h"

namespace gulpo {

QVLabel::QVLabel(engine::Font* font, std::string_view text, int fontSize, int labelWidth, int labelHeight)
    : _font(font) {
    SetupTextMesh(text, fontSize, labelWidth, labelHeight);
}

void QVLabel::SetupTextMesh(std::string_view text, int fontSize, int /*labelWidth*/, int /*labelHeight*/) {
    _textMesh = std::make_shared<engine::TextMesh>(_font, text, fontSize);
    _textMesh->SetAlignment(defaultAlignment);
    _textMesh->SetAnchor(defaultAnchor);
    // The flag outlives the mesh, so a label that had its tags switched off keeps them off. Colour
    // and line spacing are not carried over.
    _textMesh->SetRichText(_richText);
    _characterWidths.clear();
    SetObject(_textMesh);
}

void QVLabel::SetRichText(bool richText) {
    _richText = richText;
    _textMesh->SetRichText(richText);
}

engine::Rect QVLabel::DrawnBounds() const {
    return engine::TransformBounds(localMatrix(), _textMesh->bounds());
}

float QVLabel::width() const {
    return DrawnBounds().width;
}

float QVLabel::height() const {
    return DrawnBounds().height - lineHeight() / 2;
}

float QVLabel::CharacterWidth(char32_t codePoint) {
    const auto [entry, isNew] = _characterWidths.try_emplace(codePoint);
    if (isNew) {
        // A label that is mirrored by a negative scale still needs positive widths.
        entry->second = _textMesh->CharacterWidth(codePoint) * std::abs(scaleX());
    }
    return entry->second;
}

std::string QVLabel::wrapLine(std::string_view s, float w, int maxLines) {
    return engine::EncodeUtf8(WrapWords(engine::DecodeUtf8(s),
                                        {.width = w, .maxBreaks = maxLines, .hasTags = _richText},
                                        std::bind_front(&QVLabel::CharacterWidth, this)));
}

void QVLabel::FitToWidth(float wantedWidth, int maxLines) {
    const bool isLimited = maxLines != NO_LINE_LIMIT;
    std::string fitted;
    // A view into the mesh's own string, so the text may not be set before the loop is done with
    // it.
    std::string_view rest = text();
    for (int paragraph = 0;; ++paragraph) {
        const std::size_t end = rest.find('\n');
        // With a `maxLines` of 3, the first three paragraphs may have 3, 2 and 1 breaks, and a
        // fourth is dropped.
        fitted += wrapLine(rest.substr(0, end), wantedWidth, isLimited ? maxLines - paragraph : NO_LINE_LIMIT);
        if (end == std::string_view::npos || (isLimited && paragraph + 1 >= maxLines)) {
            break;
        }
        fitted += '\n';
        rest.remove_prefix(end + 1);
    }
    SetText(fitted);
}

void QVLabel::TruncateToWidth(float wantedWidth) {
    SetText(engine::EncodeUtf8(TruncateWords(engine::DecodeUtf8(text()), {.width = wantedWidth, .hasTags = _richText},
                                             std::bind_front(&QVLabel::CharacterWidth, this))));
}

void QVLabel::Split(float wantedWidth) {
    if (wantedWidth < width()) {
        std::u32string codePoints = engine::DecodeUtf8(text());
        // Counted in code points, so no character is torn apart: a text of 7 is broken after the
        // third, even inside a word.
        codePoints.insert(codePoints.size() / 2, 1, U'\n');
        SetText(engine::EncodeUtf8(codePoints));
    }
}

void QVLabel::SizeToLabel(engine::Sprite& sprite, float padding) const {
    sprite.SetPosition(boundsX() - padding / 2, boundsY() - padding / 2);
    sprite.SetSize(width() + 2 * padding, height() + padding / 2);
}

} // namespace gulpo

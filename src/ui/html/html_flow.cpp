/*
 * Breaks styled text and inline nodes into lines and places them in the target container. Text
 * gathers as pending until it overflows the line, the style changes, a node arrives or the line is
 * broken; then it becomes a label in the current line. Nodes get their position and their parent
 * when the line ends, because the alignment and the height depend on the whole line. Finishing
 * flushes what is left and returns the total height.
 */
#include "ui/html/html_flow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/text/utf8.h"
#include "ui/html/html_parameters.h"

namespace gulpo {

void HtmlFlow::TakeIn(std::string_view text, const HtmlAttributes& style) {
    _pendingText += engine::DecodeUtf8(text);
    for (std::size_t fitting = FittingLength(style); fitting < _pendingText.size(); fitting = FittingLength(style)) {
        // An empty line has to take something, or there would be no end of them.
        const bool isLineEmpty = LineWidth() == 0;
        const std::size_t length = isLineEmpty ? std::max<std::size_t>(fitting, 1) : fitting;
        // The search includes the character just past the fitting part, so a word that fits
        // exactly stays whole. For "to be or" with room for 4, the space at 2 is found: "to" is
        // placed and "be or" remains.
        const std::size_t space = _pendingText.rfind(U' ', length);
        if (space != std::u32string::npos) {
            AddTextPiece(_pendingText.substr(0, space), style);
            _pendingText.erase(0, space + 1);
        } else if (isLineEmpty) {
            AddTextPiece(_pendingText.substr(0, length), style);
            _pendingText.erase(0, length);
        }
        // With no space on a line that already holds something, the text stays pending and is
        // tried again on the next line.
        EndLine();
    }
}

// The longest start of the pending text that the line has room for.
std::size_t HtmlFlow::FittingLength(const HtmlAttributes& style) const {
    const auto fits = [&](std::size_t length) {
        const auto label = CreateLabel(_pendingText.substr(0, length), style);
        return LineWidth() + label->textRect().width * label->scaleX() <= _format.maxWidth;
    };
    std::size_t fitting = 0;
    std::size_t tooLong = _pendingText.size();
    if (fits(tooLong)) {
        return tooLong;
    }
    // Halves the gap between a length that fits and one that does not. For 20 characters with room
    // for 7 it tries 10, 5, 7 and 8, and returns 7.
    while (tooLong - fitting > 1) {
        const std::size_t middle = (fitting + tooLong) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    return fitting;
}

void HtmlFlow::SplitText(const HtmlAttributes& style) {
    if (!_pendingText.empty()) {
        AddTextPiece(std::exchange(_pendingText, {}), style);
    }
}

void HtmlFlow::BreakLine(const HtmlAttributes& style) {
    // Adds a piece even for empty text, so that a blank line still has a label to take its height
    // from.
    AddTextPiece(std::exchange(_pendingText, {}), style);
    EndLine();
}

void HtmlFlow::AddInline(std::shared_ptr<engine::Node> node, engine::Vec2 size) {
    // The size passed in is unscaled, while the line adds up scaled widths.
    size *= engine::Vec2(node->scaleX(), node->scaleY());
    if (LineWidth() + size.x > _format.maxWidth) {
        EndLine();
    }
    _line.push_back({std::move(node), size});
}

float HtmlFlow::Finish(const HtmlAttributes& style) {
    SplitText(style);
    if (!_line.empty()) {
        EndLine();
    }
    return _height;
}

std::shared_ptr<engine::Label> HtmlFlow::CreateLabel(std::u32string_view text, const HtmlAttributes& style) const {
    const HtmlParameters parameters("text", style);
    auto label = std::make_shared<engine::Label>(_format.fontName, engine::EncodeUtf8(text), _format.textParams);
    label->SetScale(parameters.Number("scale", 1));
    label->SetAlpha(parameters.Number("alpha", 1));
    label->SetColor(parameters.Color("color"));
    return label;
}

void HtmlFlow::AddTextPiece(std::u32string text, const HtmlAttributes& style) {
    // Separates the piece from what follows it, and counts towards the width of the line.
    text += U' ';
    const auto label = CreateLabel(text, style);
    const engine::Vec2 size = label->textRect().size() + engine::Vec2(0, _format.textParams.lineHeightOffset);
    _line.push_back({label, size * label->scale()});
}

float HtmlFlow::LineWidth() const {
    float width = 0;
    for (const LinePiece& piece : _line) {
        width += piece.size.x;
    }
    return width;
}

// Measured from the middle of the block: for a width of 200 and a line of 80, left starts at -100,
// right at 20 and centre at -40.
float HtmlFlow::LineStart() const {
    switch (_format.align) {
    case PseudoHtmlTextAlign::left:
        return -_format.maxWidth / 2;
    case PseudoHtmlTextAlign::right:
        return _format.maxWidth / 2 - LineWidth();
    case PseudoHtmlTextAlign::center:
        break;
    }
    return -LineWidth() / 2;
}

void HtmlFlow::EndLine() {
    float tallest = 0;
    for (const LinePiece& piece : _line) {
        tallest = std::max(tallest, piece.size.y);
    }
    const float lineHeight = tallest + _format.lineOffset;
    float x = LineStart();
    for (const LinePiece& piece : _line) {
        // Nodes are placed by their middle, so pieces of unequal height share a centre line. With
        // 30 used so far and a line height of 24, y is -42. Rounding applies to the position
        // alone, and `x` goes on unrounded so that errors do not add up.
        piece.node->SetPosition(std::nearbyint(x + piece.size.x / 2), std::nearbyint(-_height - lineHeight / 2));
        _target.AddChild(piece.node);
        x += piece.size.x;
    }
    _height += lineHeight;
    _line.clear();
}

} // namespace gulpo

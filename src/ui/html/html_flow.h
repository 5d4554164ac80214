#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/container.h"
#include "platform/text/label.h"
#include "ui/html/html_parser.h"

namespace gulpo {

enum class PseudoHtmlTextAlign { left, center, right };

/// How a block of pseudo-HTML is set.
struct HtmlFormat {
    std::string fontName;
    engine::TextParams textParams;
    float maxWidth = 0;
    PseudoHtmlTextAlign align = PseudoHtmlTextAlign::left;
    float lineOffset = 0; // extra room between lines
};

/// Pours text and nodes into lines, downward from the origin of a container. It lives for one layout.
class HtmlFlow {
public:
    HtmlFlow(engine::Container& target, const HtmlFormat& format) : _target(target), _format(format) {}

    /// Sets the lines that the text fills. The rest stays pending, so that more text can join the same label.
    void TakeIn(std::string_view text, const HtmlAttributes& style);

    /// Makes a label of the pending text, if there is any.
    void SplitText(const HtmlAttributes& style);

    /// On an empty line this leaves one of the height of the text.
    void BreakLine(const HtmlAttributes& style);

    /// `size` is without the node's scale. No text may be pending.
    void AddInline(std::shared_ptr<engine::Node> node, engine::Vec2 size);

    /// Sets the last line, and returns the height of them all.
    float Finish(const HtmlAttributes& style);

private:
    struct LinePiece {
        std::shared_ptr<engine::Node> node;
        engine::Vec2 size;
    };

    std::shared_ptr<engine::Label> CreateLabel(std::u32string_view text, const HtmlAttributes& style) const;
    std::size_t FittingLength(const HtmlAttributes& style) const;
    void AddTextPiece(std::u32string text, const HtmlAttributes& style);
    float LineWidth() const;
    float LineStart() const;
    void EndLine();

    engine::Container& _target;
    const HtmlFormat& _format;
    std::u32string _pendingText;
    std::vector<LinePiece> _line;
    float _height = 0;
};

} // namespace gulpo

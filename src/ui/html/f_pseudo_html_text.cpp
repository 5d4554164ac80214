/*
 * Turns markup into labels, sprites and buttons inside a child container. Each layout starts from
 * nothing: it walks the tags in order, hands the text between them to an `HtmlFlow` together with
 * the style in force, and lets the tags change the style stack or add inline nodes. The flow keeps
 * text pending, so it has to be split before the style changes or a node is added. Finally the
 * container is moved up to centre the block.
 */
#include "ui/html/f_pseudo_html_text.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/log.h"
#include "ui/html/inline_nodes.h"

namespace gulpo {

FPseudoHtmlText::FPseudoHtmlText(std::string fontName, std::string_view text, engine::TextParams textParams,
                                 float maxWidth, PseudoHtmlTextAlign align, float lineOffset,
                                 std::optional<Actions> actionsDelegate)
    : _format{std::move(fontName), textParams, maxWidth, align, lineOffset},
      _actionsDelegate(std::move(actionsDelegate)),
      _contentContainer(Add<engine::Container>()) {
    // Needs the format and the container, which are set up above. During construction the call
    // reaches this class's own `PushDefaultStyles`.
    SetText(text);
}

void FPseudoHtmlText::SetTextAndWidth(std::string_view text, float maxWidth) {
    std::string markup(text);
    std::ranges::replace(markup, '\n', ' ');
    _format.maxWidth = maxWidth;
    LayOut(markup);
}

void FPseudoHtmlText::LayOut(const std::string& markup) {
    _contentContainer->RemoveAllChildren();
    _stylesStack.clear();
    PushDefaultStyles();

    HtmlFlow flow(*_contentContainer, _format);
    HtmlParser parser(markup);
    std::size_t pos = 0;
    while (const auto tag = parser.ParseNext(HtmlParser::ANY_TAG, true)) {
        // The text before a tag belongs to the style that was in force ahead of it.
        flow.TakeIn(markup.substr(pos, tag->startPos - pos), style());
        if (tag->Name == "style") {
            HandleStyleTag(*tag, flow);
        } else if (tag->TrailingSlash) {
            // Tags other than `style` count only when they close themselves: `<br/>` breaks the
            // line, `<br>` is dropped.
            HandleEmptyTag(*tag, flow);
        }
        pos = tag->endPos;
    }
    flow.TakeIn(markup.substr(pos), style());
    _height = flow.Finish(style());
    // Lines are laid downward from 0, so a block 60 high spans 0 to -60 and is moved up by 30.
    _contentContainer->SetY(_height / 2);
}

void FPseudoHtmlText::PushDefaultStyles() {
    _stylesStack.push_back({{"text-color", "#FFFFFF"}, {"text-alpha", "1"}, {"text-scale", "1"}});
}

void FPseudoHtmlText::HandleStyleTag(const HtmlTag& tag, HtmlFlow& flow) {
    if (tag.Closing) {
        flow.SplitText(style());
        // The defaults stay at the bottom, so a surplus closing tag cannot empty the stack.
        if (_stylesStack.size() > 1) {
            _stylesStack.pop_back();
        }
    } else if (!tag.TrailingSlash) {
        HtmlAttributes newStyle = tag.Attributes;
        // Adds what the tag leaves unset: inside a `text-scale` of 1.5, a tag with only a
        // `text-color` keeps the 1.5.
        newStyle.insert(style().begin(), style().end());
        // Each split adds a space to the text, so a tag that changes nothing does not cause one.
        if (newStyle != style()) {
            flow.SplitText(style());
        }
        // Pushed even when it equals the style below, since the closing tag will pop one.
        _stylesStack.push_back(std::move(newStyle));
    }
}

void FPseudoHtmlText::HandleEmptyTag(const HtmlTag& tag, HtmlFlow& flow) {
    const HtmlParameters parameters(tag.Name, tag.Attributes, style());
    if (tag.Name == "br") {
        flow.BreakLine(style());
    } else if (tag.Name == "fsprite") {
        if (const auto sprite = CreateInlineSprite(parameters, maxWidth())) {
            // Text still pending comes before the sprite, so it has to join the line first.
            flow.SplitText(style());
            flow.AddInline(sprite, sprite->textureRect().size());
        }
    } else if (tag.Name == "fbutton") {
        if (const auto button = CreateInlineButton(parameters, maxWidth(), _format.fontName)) {
            ConnectAction(*button, parameters);
            flow.SplitText(style());
            flow.AddInline(button, button->hitRect().size());
        }
    }
}

void FPseudoHtmlText::ConnectAction(engine::Button& button, const HtmlParameters& parameters) {
    const auto name = parameters.Text("action");
    if (!name) {
        return;
    }
    if (!_actionsDelegate) {
        engine::LogWarning(
            R"(FPseudoHtmlText : fbutton created with an "action" attribute but actionsDelegate is null.)");
        return;
    }
    const auto entry = _actionsDelegate->find(*name);
    // An unknown name or an empty function leaves the button without an action.
    if (entry != _actionsDelegate->end() && entry->second) {
        // The handler keeps its own copy of the function and does not depend on the map.
        button.Released.Connect(this, [action = entry->second](engine::Button& released) { action(released.data); });
    }
}

} // namespace gulpo

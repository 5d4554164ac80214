#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/html/html_flow.h"

namespace engine {
class Button;
}

namespace gulpo {

class HtmlParameters;

/// A wrapped block of rich text in a bitmap font, centred on its position:
///
///     Eat <style text-color='#FF7A03' text-scale='1.5'>all</style> of them!<br/>
///     <fsprite src='Diamond' width='10%'/><fbutton src='Button' label='More' action='Buy' data='100'/>
///
/// Any markup is safe: unknown tags, elements and actions, and values that cannot be read, are ignored.
class FPseudoHtmlText : public engine::Container {
public:
    /// What buttons can do, by the name in their "action". Each gets the "data" of the button that was released.
    using Actions = std::map<std::string, std::function<void(const std::string& data)>, std::less<>>;

    FPseudoHtmlText(std::string fontName, std::string_view text, engine::TextParams textParams, float maxWidth,
                    PseudoHtmlTextAlign align, float lineOffset, std::optional<Actions> actionsDelegate = {});

    /// Line feeds count as spaces.
    void SetText(std::string_view text) { SetTextAndWidth(text, maxWidth()); }
    void SetTextAndWidth(std::string_view text, float maxWidth);

    float maxWidth() const { return _format.maxWidth; }
    float width() const { return maxWidth(); }
    float height() const { return _height; }

protected:
    /// Starts the stack for each layout. An override counts from the first `SetText` after construction.
    virtual void PushDefaultStyles();

    /// Never empty during a layout; the last is the style in force.
    std::vector<HtmlAttributes> _stylesStack;

private:
    void LayOut(const std::string& markup);
    void HandleStyleTag(const HtmlTag& tag, HtmlFlow& flow);
    void HandleEmptyTag(const HtmlTag& tag, HtmlFlow& flow);
    void ConnectAction(engine::Button& button, const HtmlParameters& parameters);

    const HtmlAttributes& style() const { return _stylesStack.back(); }

    HtmlFormat _format;
    std::optional<Actions> _actionsDelegate;
    std::shared_ptr<engine::Container> _contentContainer;
    float _height = 0;
};

} // namespace gulpo

#pragma once

#include <memory>
#include <string_view>

#include "platform/runtime/signal.h"
#include "platform/widgets/text_box.h"

namespace engine {

/// A button with a text or an icon. It clicks when it is pressed and shrinks while it is held.
class PushButton final : public Widget {
public:
    enum class Style {
        Primary,
        Quiet,
        Selected, ///< the chosen one among quiet tabs
    };

    /// What a button of that style is meant to have.
    static float HeightOf(Style style);

    PushButton(std::string_view text, float width, Style style);
    explicit PushButton(std::string_view iconElement);

    /// These two are for a button with a text.
    TextBox& label() const { return *_label; }
    void SetStyle(Style style);

    Signal<> Clicked;

private:
    void AddTouchArea(std::string_view element);

    std::shared_ptr<Widget> _face;
    std::shared_ptr<SliceSprite> _plate;
    std::shared_ptr<TextBox> _label;
};

} // namespace engine

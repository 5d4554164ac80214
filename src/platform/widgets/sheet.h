#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/signal.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/text_box.h"

namespace engine {

/// A modal plate with a header and a column of widgets. It slides up over everything, takes every touch and the back
/// key until it has left again, and reacts only while it stands still.
class Sheet : public Widget {
public:
    struct Options {
        /// Gives it a close button, and lets the back key close it.
        bool dismissible = true;
        bool withMascot = false;
    };

    /// Makes a sheet and shows it in front of any other. The scene owns it.
    template <class T, class... Args>
    static T& Open(Args&&... args) {
        const auto sheet = std::make_shared<T>(std::forward<Args>(args)...);
        sheet->Enter();
        return *sheet;
    }

    void Close();

    /// Raised once, as the sheet starts to leave.
    Signal<> OnClose;

    bool HandleSingleTouchBegan(const Touch& /*touch*/) override { return true; }

protected:
    using ButtonPair = std::pair<std::shared_ptr<PushButton>, std::shared_ptr<PushButton>>;

    Sheet(std::string_view title, const Options& options);

    static float contentWidth();
    TextBox& titleLabel() const { return *_title; }

    /// Makes a widget and puts it at the end of the column.
    template <class T, class... Args>
    std::shared_ptr<T> Append(Args&&... args) {
        auto row = _body->Add<T>(std::forward<Args>(args)...);
        _rows.push_back(row);
        return row;
    }

    std::shared_ptr<TextBox> AppendText(std::string_view text, int fontSize, const Color& color);
    std::shared_ptr<PushButton> AppendButton(std::string_view text, PushButton::Style style);
    ButtonPair AppendButtonPair(std::string_view left, std::string_view right, PushButton::Style style);

    /// Fits the plate around the column, and both into the screen. Opening does it; a later change of height needs it.
    void LayOut();

private:
    void AddMascot();
    void Enter();
    void HandleBackKey();
    bool IsFrontmost() const;

    Options _options;
    bool _closing = false;

    std::shared_ptr<Sprite> _backdrop;
    std::shared_ptr<Widget> _slider;
    std::shared_ptr<Widget> _body; // its origin is the middle of the plate's upper edge
    std::shared_ptr<SliceSprite> _plate;
    std::shared_ptr<SliceSprite> _header;
    std::shared_ptr<TextBox> _title;
    std::vector<std::shared_ptr<Widget>> _rows;
};

} // namespace engine

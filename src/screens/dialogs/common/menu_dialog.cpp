/*
 * Supplies the shared steps for building, fitting and closing a menu dialog, and for stacking
 * another on top. A dialog starts its content, adds to it and then calls `Finish`, which ends the
 * content, decorates the plate, scales it and shifts it, in that order, because each step measures
 * what the one before it left. Dividers are collected along the way and get their width only once
 * the plate has one. `OpenChild` relies on the final scale and position, and blocks the content
 * underneath until the last child has gone.
 */
#include "screens/dialogs/common/menu_dialog.h"

#include <algorithm>
#include <utility>

#include "core/text/defines.h"
#include "platform/device/screen.h"
#include "screens/hud/diamond_bar.h"
#include "ui/buttons/f_button_scale.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;

} // namespace

Dialog& ShowDialogIn(engine::Container& parent, const std::shared_ptr<Dialog>& dialog, DialogAnimations animation) {
    dialog->Show(animation);
    parent.AddChild(dialog);
    dialog->DialogClosed.Connect(dialog.get(), &Dialog::RemoveFromContainer);
    return *dialog;
}

MenuDialog::MenuDialog(std::string id) : DialogGulpo(std::move(id)) {}

void MenuDialog::StartWithHeader(std::string_view text, float maxWidth, float gap) {
    StartContent();
    AddHeader(text, maxWidth);
    const float closeButtonWidth = engine::GetElement("Button_Close").sourceSize.x;
    // Room for a close button is added on both sides, to keep the header centred. With a header
    // plate of 200, a button of 40, a gap of 10 and a screen of 320, this is min(280, 300) = 280.
    const float plateWidth = std::min(HeaderPlateWidth() + 2 * closeButtonWidth, engine::Screen::width() - 2 * GAP);
    AddDummy(gap)->SetWidth(plateWidth - _content->marginLeft() - _content->marginRight());
}

void MenuDialog::AddParagraph(std::string_view text) {
    const float width = Defines::CLIPPED_GUI_WIDTH - _content->marginLeft() - _content->marginRight();
    _content->AddChild(CreateParagraph(text, Defines::textFontSize, width));
}

void MenuDialog::AddDivider(float length, FSpacer& column) {
    _dividers.push_back(AddLine(length, column));
}

float MenuDialog::dividerWidth() const {
    return _dialogBackground->width() - 8 * GAP;
}

void MenuDialog::Finish() {
    EndContent(DialogModes::FixedSize);
    Decorate();
    const float headerTop = _headerBackground->y() + _headerBackground->height() / 2;
    // Only ever shrinks. If the header's top plus half a gap is at 500 and half the screen is 400,
    // the scale becomes at most 0.8.
    SetScale(std::min(scale(), engine::Screen::halfHeight() / (headerTop + GAP / 2)));
    MoveClearOfTheDiamondCounter();
}

// The counter is drawn over every dialog, and would cover a corner of a close button that reaches up beside it. Such a
// dialog is tall, and has room to spare below it.
void MenuDialog::MoveClearOfTheDiamondCounter() {
    const DiamondBar& counter = DiamondBar::instance();
    const float counterBottom = counter.y() - counter.height() / 2;
    const float closeTop = scale() * (_buttonClose->y() + _buttonClose->sprite().height() / 2);
    const float roomBelow = engine::Screen::halfHeight() - scale() * _dialogBackground->height() / 2 - GAP / 2;
    // Moves down by the overlap, as far as there is room. With the button's top at 390, the
    // counter's bottom at 370 and 12 free below, the overlap is 20 and the dialog moves 12. The
    // inner `max` keeps the upper bound from falling below the lower one, which `clamp` does not
    // allow.
    SetY(-std::clamp(closeTop - counterBottom, 0.0f, std::max(roomBelow, 0.0f)));
}

void MenuDialog::Decorate() {
    AddHeaderbackground();
    AddCornerCloseButton();
    _buttonClose->Released.Connect(this, &MenuDialog::HandleCloseReleased);
    for (const auto& divider : _dividers) {
        divider->SetWidth(dividerWidth());
    }
}

MenuDialog::PagingButtons MenuDialog::AddPagingButtons(float y) {
    const auto add = [&](std::string_view elementName, float side) {
        auto button = _content->AddStatic<FButtonScale>(elementName);
        // Aligns the button's outer edge with the divider's end: a divider of 300 and a button of
        // 40 give x = -130 and 130.
        button->SetPosition(side * (dividerWidth() - button->sprite().width()) / 2, y);
        return button;
    };
    return {.prev = add("Button_Prev_Small", -1), .next = add("Button_Next_Small", 1)};
}

void MenuDialog::WidenToWidest(std::span<const std::shared_ptr<QVButton>> buttons) {
    // Two passes, since no button can be widened before the widest is known.
    float maxWidth = 0;
    for (const auto& button : buttons) {
        maxWidth = std::max(maxWidth, button->sprite().width());
    }
    for (const auto& button : buttons) {
        button->UpdateWidth(maxWidth - 2 * button->innerPaddingWhenScaled);
    }
}

void MenuDialog::CloseBy(const engine::Button& button, DialogAnimations animation) {
    // Stored before `Hide`, so that the result is there when the closing is reported.
    _lastPressedButtonData = button.data;
    Hide(animation);
}

Dialog& MenuDialog::OpenChild(const std::shared_ptr<Dialog>& child, DialogAnimations animation) {
    if (!_childLayer) {
        _childLayer = Add<engine::Container>();
        // Undoes this dialog's own scale and offset, read once when the first child opens. At
        // scale 0.8 and y = -20 the layer gets scale 1.25 and y = 25, which ends up at -20 + 0.8 *
        // 25 = 0.
        _childLayer->SetScale(1 / scale());
        _childLayer->SetY(-y() / scale()); // the middle of the screen
    }
    // A child slides in over this dialog's buttons, and until it is gone they must not react: a second tap on the
    // button that opened it would open another.
    _content->SetInert(true);
    // Connected before `ShowDialogIn` connects the removal, so the closing child still counts
    // here. One child therefore means that none will be left, and with two the content stays
    // inert.
    child->DialogClosed.Connect(this, [this] { _content->SetInert(_childLayer->children().size() > 1); });
    return ShowDialogIn(*_childLayer, child, animation);
}

} // namespace gulpo

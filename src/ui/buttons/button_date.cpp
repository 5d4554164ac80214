/*
 * Builds a button from a row with the day's number and a message strip placed behind it. The
 * constructor creates both, so the other methods use them without null checks. The label reads "-"
 * until SetDay is called.
 */
#include "ui/buttons/button_date.h"

#include "core/text/defines.h"
#include "ui/buttons/button_message.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr int DAY_FONT_SIZE = 130;
constexpr engine::Color DISABLED_DAY_COLOR = engine::ColorFromHex(0xE9E9E9);

} // namespace

ButtonDate::ButtonDate(std::string_view elementName, std::string_view disabledElementName)
    : ButtonShine(elementName), _elementName(elementName), _disabledElementName(disabledElementName) {
    content = Add<FSpacer>(FSpacerType::Horizontal);
    _labelDay = content->Add<QVLabel>(Defines::font, "-", DAY_FONT_SIZE);
    _labelDay->SetY(-1);
    content->UpdatePositions();

    _message = Add<ButtonMessage>(sprite().width());
    // The strip is added last, so without this it would cover the button it has to slide out from.
    _message->MoveToBack();
}

void ButtonDate::SetDay(int dayNr) {
    _labelDay->SetText(std::to_string(dayNr));
}

void ButtonDate::SetEnabled(bool enabled) {
    SetElement(enabled ? _elementName : _disabledElementName);
    // Sets the label's colour as well as the element, so that number and background change
    // together.
    _labelDay->SetColor(enabled ? engine::WHITE : DISABLED_DAY_COLOR);
}

void ButtonDate::ShowMessage(std::string_view message, float delay, float showTime) {
    _message->Reset(message, delay, showTime);
}

void ButtonDate::HideMessage() {
    _message->Hide();
}

} // namespace gulpo

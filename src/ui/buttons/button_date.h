#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/date_time.h"
#include "ui/buttons/button_shine.h"

namespace gulpo {

class ButtonMessage;
class QVLabel;
struct DailyChallengeData;

/// A calendar leaf with the number of a day on it.
class ButtonDate final : public ButtonShine {
public:
    /// The day that the button stands for, and that day's record if it has one. Both are for the owner's use.
    engine::DateTime date;
    std::shared_ptr<DailyChallengeData> challengeData;

    ButtonDate(std::string_view elementName, std::string_view disabledElementName);

    void SetDay(int dayNr);

    /// Changes the look alone: a greyed-out date can still be pressed.
    void SetEnabled(bool enabled);

    void ShowMessage(std::string_view message, float delay, float showTime);
    void HideMessage();

private:
    std::shared_ptr<ButtonMessage> _message;
    std::shared_ptr<QVLabel> _labelDay;
    std::string _elementName;
    std::string _disabledElementName;
};

} // namespace gulpo

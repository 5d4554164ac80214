/*
 * Shows queued messages one at a time as a strip that slides in at the top of the screen. The two
 * Add methods only fill _messageQueue. Update takes the front entry when there is no current one,
 * and then leads it through Delay, Appearing, Showing and Disappearing. TakeNextMessage builds the
 * strip and works out _startY and _endY, between which both slides run. A set _message marks the
 * bar as busy, and clearing it after the slide out lets the next entry in.
 */
#include "screens/hud/message_bar.h"

#include "core/app/gulpo_main.h"
#include "core/math/qv_math.h"
#include "core/text/defines.h"
#include "core/text/text_format.h"
#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "platform/storage/number_format.h"
#include "ui/layout/effects.h"
#include "ui/layout/f_spacer.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

using engine::Screen;

constexpr float GAP = Defines::GUI_SPACING;
constexpr float SLIDES_PER_SECOND = 5;

/// In seconds after the strip has arrived, which gives the eye time to find it.
constexpr float COUNT_START = 0.5f;
constexpr float COUNT_END = 1;

std::shared_ptr<QVLabel> AddLabel(FSpacer& column, std::string_view text, const engine::Color& color) {
    auto label = column.Add<QVLabel>(Defines::font, text, Defines::textFontSizeSmall);
    label->SetColor(color);
    label->SetTextAlignment(engine::TextAlignment::Left);
    return label;
}

} // namespace

// Swapping in a new bar drops the current message together with the whole queue. A reference taken
// from instance() before this call doesn't lead to the new bar.
void MessageBar::Destroy() {
    instance().RemoveFromContainer();
    engine::Singleton<MessageBar>::Set(std::make_shared<MessageBar>());
}

void MessageBar::AddMessageToQueue(std::string_view header, std::string_view text, std::string_view badgeElement,
                                   float badgeScale, float time) {
    // The texts are copied because the caller's strings may be gone by the time the entry reaches
    // the front.
    _messageQueue.push_back({.messageType = MessageTypes::Message,
                             .header = std::string(header),
                             .text = std::string(text),
                             .badgeElement = std::string(badgeElement),
                             .badgeScale = badgeScale,
                             .time = time});
}

void MessageBar::AddProgressToQueue(std::string_view text, float startPercentage, float endPercentage, float delay,
                                    float time) {
    _messageQueue.push_back({.messageType = MessageTypes::Progress,
                             .text = std::string(text),
                             .startPercentage = startPercentage,
                             .endPercentage = endPercentage,
                             .time = time,
                             .delay = delay});
}

void MessageBar::RemoveMessage() {
    if (_message) {
        // Doesn't cut the message off but lets UpdateShowing end it. One that is still waiting or
        // sliding in first finishes that, and leaves on its first update in Showing. The queue is
        // untouched.
        _message->time = 0;
    }
}

void MessageBar::Update(float time) {
    if (!_message) {
        if (!_messageQueue.empty()) {
            TakeNextMessage();
        }
        // A message taken just now gets its first step on the next call.
        return;
    }
    switch (_state) {
    case MessageStates::Delay:
        _progress += time;
        if (_progress >= _message->delay) {
            Enter(MessageStates::Appearing);
        }
        break;
    case MessageStates::Appearing:
        UpdateAppearing(time);
        break;
    case MessageStates::Showing:
        UpdateShowing(time);
        break;
    case MessageStates::Disappearing:
        UpdateDisappearing(time);
        break;
    }
}

/// The strip is built afresh, in the type of the language that is set now.
void MessageBar::TakeNextMessage() {
    _message = std::move(_messageQueue.front());
    _messageQueue.pop_front();

    RemoveAllChildren();
    _spacerMain = Add<FSpacer>(FSpacerType::Horizontal);
    _spacerMain->SetSpacing(GAP);
    _spacerMain->SetMargins(GAP, GAP, 0, 0);
    if (_message->messageType == MessageTypes::Progress) {
        LayOutProgress();
    } else {
        LayOutMessage();
    }
    // Needs the finished layout, since the strip's height comes from it, and has to precede the
    // next line, which uses the _startY set in there.
    AddBackground();
    _spacerMain->SetY(_startY);
    Enter(MessageStates::Delay);
}

void MessageBar::LayOutProgress() {
    const auto column = _spacerMain->Add<FSpacer>(FSpacerType::Vertical);
    AddTextLabel(*column);
    // The label must exist by now, and the number goes in before the positions are updated so that
    // the layout measures the filled-in text.
    ShowPercentage(_message->startPercentage);
    column->UpdatePositions();
    _spacerMain->UpdatePositions();
}

void MessageBar::LayOutMessage() {
    const auto badge = _spacerMain->Add<engine::Sprite>(_message->badgeElement);
    badge->SetScale(_message->badgeScale);
    // The four gaps are one to the left of the badge, two between badge and text, and one at the
    // right end.
    const float room = Screen::width() - badge->width() - 4 * GAP;

    const auto column = _spacerMain->Add<FSpacer>(FSpacerType::Vertical);
    column->SetSpacing(2 * GAP);
    const auto header = AddLabel(*column, _message->header, Defines::headerTextColor);
    Effects::ScaleToFitWidth(*header, room);
    AddTextLabel(*column);
    Effects::WrapToFitWidth(*_labelText, room);
    column->UpdatePositions();
    for (QVLabel* label : {header.get(), _labelText.get()}) {
        // Lines the labels up on the column's left edge. In a column 200 wide, a label of 80 goes
        // to x = -60 and so spans -100 to -20.
        label->SetX(label->width() / 2 - column->halfWidth());
    }
    _spacerMain->UpdatePositions();

    // The badge and the column are placed by hand, so this has to follow UpdatePositions, which
    // would otherwise move them again.
    badge->SetPosition(badge->width() / 2 - Screen::halfWidth() + GAP,
                       _spacerMain->halfHeight() - badge->height() / 2 - GAP);
    column->SetX(badge->x() + badge->width() / 2 + column->halfWidth() + 2 * GAP);
}

void MessageBar::AddTextLabel(FSpacer& column) {
    _labelText = AddLabel(column, _message->text, Defines::messageColor);
    _labelText->SetLineSpacing(Defines::lineSpacing);
}

void MessageBar::AddBackground() {
    const float height = _spacerMain->height() + GAP;
    const auto background = _spacerMain->AddStatic<engine::Sprite>("Blank");
    background->SetSize(Screen::width(), height);
    background->SetColor(engine::BLACK);
    background->SetAlpha(0.5f);
    background->MoveToBack();

    // With a half screen height of 300, a strip of 40 and a safe area of 20, the strip starts at
    // 320, just above the edge, and ends at 260, where its top touches the safe area.
    _startY = Screen::halfHeight() + height / 2;
    _endY = Screen::halfHeight() - height / 2 - Core::safeAreaTop;
}

void MessageBar::ShowPercentage(float percentage) {
    // The message's text is a format that stays unfilled in _message, so each call can put in a
    // new number.
    _labelText->SetText(FormatText(_message->text, engine::FormatTenths(percentage)));
}

void MessageBar::UpdateAppearing(float time) {
    // The bar joins the stage on the first step of the slide and not during the delay. The test
    // keeps later steps from adding it again.
    if (!isOnStage()) {
        GulpoMain::stageTransition->AddChild(*this);
    }
    _progress += SLIDES_PER_SECOND * time;
    _spacerMain->SetY(QVMath::Lerp_clamp_ease(_startY, _endY, _progress, EaseMethods::easeMethodOutSine));
    if (_progress >= 1) {
        Enter(MessageStates::Showing);
    }
}

void MessageBar::UpdateShowing(float time) {
    // Nothing changes for the first half second, and then the number runs for another half. From
    // 40 to 60 it stands at 50 after 0.75 seconds. Once _progress reaches COUNT_END the exact end
    // value is written, and the label is left alone after that.
    if (_message->messageType == MessageTypes::Progress && _progress < COUNT_END) {
        _progress += time;
        if (_progress >= COUNT_END) {
            ShowPercentage(_message->endPercentage);
        } else if (_progress > COUNT_START) {
            const float counted = (_progress - COUNT_START) / (COUNT_END - COUNT_START);
            ShowPercentage(QVMath::Lerp(_message->startPercentage, _message->endPercentage, counted));
        }
    }
    // Runs during the count as well, so a message with less than a second to show starts to leave
    // before its number is complete.
    _message->time -= time;
    if (_message->time <= 0) {
        Enter(MessageStates::Disappearing);
    }
}

void MessageBar::UpdateDisappearing(float time) {
    _progress += SLIDES_PER_SECOND * time;
    _spacerMain->SetY(QVMath::Lerp_clamp_ease(_endY, _startY, _progress, EaseMethods::easeMethodInSine));
    if (_progress >= 1) {
        // The next call to Update finds no current message and can take another from the queue.
        _message.reset();
        RemoveFromContainer();
    }
}

void MessageBar::Enter(MessageStates state) {
    _state = state;
    // _progress holds seconds in Delay and Showing but a fraction in the two slides, so each state
    // has to start again from 0.
    _progress = 0;
}

} // namespace gulpo

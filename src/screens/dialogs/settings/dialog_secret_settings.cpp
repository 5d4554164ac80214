/*
 * Offers a column of buttons that change the game's global state on the spot. The demo hand and
 * screenshot buttons flip flags in Core, the unlock buttons call the data singletons, and each of
 * these reports through the message bar. Resetting goes through a yes/no child dialog first, and
 * afterwards drops what Core and the menu still hold of the erased records.
 */
#include "screens/dialogs/settings/dialog_secret_settings.h"

#include <string>
#include <vector>

#include "contraptions/challenges/challenges_data.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "gameplay/trails/trail_data.h"
#include "screens/dialogs/common/dialog_yes_no.h"
#include "screens/hud/message_bar.h"
#include "screens/menu/menu.h"
#include "services/records/reset_records.h"

namespace gulpo {
namespace {

void Announce(const std::string& header, const std::string& text) {
    constexpr float SECONDS = 3;
    MessageBar::instance().AddMessageToQueue(header, text, "Achievement", 1, SECONDS);
}

// Works on the caller's flag itself, so the change outlasts the dialog, but nothing here saves it.
// The text is chosen after the flip and so names the new state: false becomes true and announces
// "Enabled".
void FlipSwitch(bool& isOn, const std::string& name) {
    isOn = !isOn;
    MessageBar::instance().RemoveMessage();
    Announce(name, isOn ? "Enabled" : "Disabled");
}

void UnlockTrails() {
    TrailData::instance().UnlockAllTrails();
    Announce("Unlocked!", "All trails unlocked");
}

void UnlockChallenges() {
    ChallengesData::instance().UnlockAllChallenges();
    Announce("Unlocked!", "All challenges unlocked");
}

/// A run of a day or challenge that no record holds any more would never be saved, and the banners would offer what is
/// gone.
void ForgetErasedRecords() {
    Core::currentDailyChallange = nullptr;
    Core::activeChallenge = nullptr;
    Core::doClearedAnimation = false;
    Menu::instance().Reset();
}

} // namespace

DialogSecretSettings::DialogSecretSettings() : MenuDialog("DialogSecretSettings") {
    StartWithHeader("Settings", 220, 1);
    AddButtons();
    Finish();
}

void DialogSecretSettings::AddButtons() {
    const auto column = _content->Add<FSpacer>(FSpacerType::Vertical);
    column->SetMarginTop(Defines::GUI_SPACING);
    column->SetSpacing(2 * Defines::GUI_SPACING);

    std::vector<std::shared_ptr<QVButton>> buttons;
    // The handler is auto because both member functions and free callables are passed. Each button
    // goes into the column for its place and into the vector for its width; the divider and the
    // label below are in the column only, so they take no part in the widening.
    const auto addButton = [&](std::string_view text, auto handler) {
        const auto& button = buttons.emplace_back(CreateButton(text));
        button->Released.Connect(this, handler);
        column->AddChild(button);
    };
    addButton(Text("RESET"), &DialogSecretSettings::AskToReset);
    addButton("Demo hand", [] { FlipSwitch(Core::showDemoHand, "Demo hand"); });
    addButton("Screenshots", [] { FlipSwitch(Core::screenshotMode, "Screenshot mode"); });
    AddDivider(50, *column);
    column->AddChild(CreateLabel("Unlock:"));
    addButton("Trails", UnlockTrails);
    addButton("Challenges", UnlockChallenges);

    WidenToWidest(buttons);
    column->UpdatePositions();
}

void DialogSecretSettings::AskToReset() {
    Dialog& question = OpenChild(
        std::make_shared<DialogYesNo>(Text("RESET_HEADER"), Text("RESET_ARE_YOU_SURE"), Text("YES"), Text("NO")));
    // The answer is read when the question closes. Any result other than YES leaves the records as
    // they are.
    question.DialogClosed.Connect(this, [](const Dialog& answered) {
        if (answered.lastPressedButtonData() == DialogYesNo::YES) {
            // The erasing comes first, so that Menu::Reset, the last step of the next call, runs
            // when the records are already gone.
            ResetRecords(Spared::Nothing);
            ForgetErasedRecords();
        }
    });
}

} // namespace gulpo

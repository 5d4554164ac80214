/*
 * Lays out a column of buttons and folds it by a single number, _openProgress, which runs between
 * 0 and 1 towards _openDest. A press on the menu button changes the destination; Update then moves
 * the progress frame by frame, and PositionButtons turns it into coordinates. The order in the
 * constructor counts: the spacing is taken from the menu button, and PositionButtons reads the sub
 * buttons, the tray and the challenge buttons, so they have to exist before it runs.
 */
#include "screens/menu/button_bar.h"

#include "core/app/gulpo_main.h"
#include "core/math/qv_math.h"
#include "core/records/stats.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "platform/runtime/log.h"
#include "screens/dialogs/stats/dialog_achievements.h"
#include "screens/menu/online_buttons_tray.h"
#include "services/back_key/pelmo_back_handler.h"
#include "services/scores/scores_and_achievements_manager.h"
#include "ui/buttons/button_date.h"
#include "ui/buttons/f_button_scale.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;
// A whole fold takes 1 / 2.5 = 0.4 seconds.
constexpr float FOLDS_PER_SECOND = 2.5f;
constexpr float PARKING_X = -10000;

// In bar widths.
constexpr float FOLDED_X = -2;
constexpr float UNFOLDED_X = 0.25f;

constexpr int PROGRESS_FONT_SIZE = 140;
constexpr float PROGRESS_LABEL_Y = -13;

void ShowLeaderboard() {
    ScoresAndAchievementsManager::instance().ShowLeaderboard(Leaderboards::Best_Score, LeaderboardTimeScopes::AllTime);
}

void ShowAchievements() {
    ScoresAndAchievementsManager& service = ScoresAndAchievementsManager::instance();
    // Without a connection, the game's own dialog stands in for the service's list.
    if (service.connected()) {
        service.ShowAchievements();
    } else {
        ShowDialogIn(*GulpoMain::stageGui, std::make_shared<DialogAchievements>(), DialogAnimations::SlideLeft);
    }
}

} // namespace

ButtonBar::ButtonBar() {
    AddOnlineTray();
    AddSubButtons();

    _buttonMenu = Add<FButtonScale>("Button_Menu");
    _buttonMenu->Released.Connect(this, &ButtonBar::HandleMenuReleased);
    _buttonSpacing = _buttonMenu->sprite().height() + GAP;

    AddChallengeButtons();
    PositionButtons();
    ListenForUpdate(&ButtonBar::Update);
}

void ButtonBar::AddOnlineTray() {
    buttonLeaderboards = std::make_shared<FButtonScale>("Button_Leaderboards_Google_Play");
    buttonLeaderboards->Released.Connect(this, ShowLeaderboard);
    buttonAchievements = std::make_shared<FButtonScale>("Button_Achievements_Google_Play");
    buttonAchievements->Released.Connect(this, ShowAchievements);
    onlineButtonsTray = Add<OnlineButtonsTray>(buttonLeaderboards, buttonAchievements);
}

void ButtonBar::AddSubButtons() {
    // The order of these calls is the order down the column. A button is held twice: by name, for
    // the menu to connect to, and in _subButtons, for the layout.
    const auto add = [this](std::string_view element) { return _subButtons.emplace_back(Add<FButtonScale>(element)); };
    buttonTrails = add("Button_Trails");
    buttonStats = add("Button_Stats");
    buttonOnline = add("Button_Google_Play");
    buttonPelmora = add("Button_Pelmora");
    buttonSettings = add("Button_Settings");
    buttonOnline->Released.Connect(this, &ButtonBar::HandleOnlineReleased);
}

void ButtonBar::AddChallengeButtons() {
    buttonDaily = Add<ButtonDate>("Button_Daily", "Button_Daily_Off");
    buttonChallenges = Add<ButtonShine>("Button_Challenges");

    // A tab that hangs out from under the button, and shrinks with it.
    _challengeProgressSpacer = Add<FSpacer>(FSpacerType::Vertical);
    _challengeProgressSpacer->MoveToBack();
    buttonChallenges->content = _challengeProgressSpacer;

    const engine::Sprite& face = buttonChallenges->sprite();
    _challengeProgressSpacer
        ->AddStatic<engine::SliceSprite>("Bar", face.width(), face.height() + GAP, engine::Insets::All(10))
        ->SetAlpha(0.2f);
    labelChallengeProgress = _challengeProgressSpacer->Add<QVLabel>(Defines::font, "0%", PROGRESS_FONT_SIZE);
    labelChallengeProgress->SetColor(Defines::textColor);
    labelChallengeProgress->SetY(PROGRESS_LABEL_Y);
}

float ButtonBar::width() const {
    return _buttonMenu->sprite().textureRect().width + 2 * GAP;
}

void ButtonBar::PositionButtons() {
    // The ease shoots a little past 1 before it settles, so the column stretches too far for a
    // moment and springs back.
    const float unfolded = QVMath::EaseOutBack(_openProgress);
    float y = -_buttonSpacing;
    // With a spacing of 100, the folded buttons lie together at y -100, two bar widths to the
    // left, and the daily button sits at -100 too. Unfolded, they run from -100 to -500, which
    // pushes the daily button to -600.
    for (const auto& button : _subButtons) {
        button->SetPosition(width() * QVMath::Lerp(FOLDED_X, UNFOLDED_X, unfolded), y);
        y -= _buttonSpacing * unfolded;
    }
    onlineButtonsTray->SetPosition(buttonOnline->position());

    // A new player's buttons are laid out like the others, just far off to the left, so the first
    // finished game brings them in at the next layout.
    const float x = Stats::instance().gamesPlayed > 0 ? 0 : PARKING_X;
    buttonDaily->SetPosition(x, y);
    buttonChallenges->SetPosition(x, y - _buttonSpacing);
    const float buttonHeight = buttonChallenges->sprite().textureRect().height;
    _challengeProgressSpacer->SetPosition(x, buttonChallenges->y() - buttonHeight / 2 + GAP);
}

void ButtonBar::Close() {
    engine::Log("[ButtonBar] Close");
    // With both numbers at 0, Update finds nothing to animate and won't lay out the bar, so that
    // is done here.
    _openDest = 0;
    _openProgress = 0;
    PositionButtons();
}

void ButtonBar::Update() {
    if (_openProgress != _openDest) {
        _openProgress = QVMath::Merge(_openProgress, _openDest, FOLDS_PER_SECOND * Core::time);
        PositionButtons();
    }
}

void ButtonBar::HandleMenuReleased() {
    // Tests the destination and not the progress, so a press halfway through unfolding turns the
    // bar back from where it is.
    if (_openDest > 0) {
        Fold();
        return;
    }
    _openDest = 1;
    // Fold pops the state that is set here, whether the menu button or the back handler calls it.
    // Keep the two paired.
    PelmoBackHandler::SetStateWithDelegate(PelmoBackHandler::State::BOOT_BASE, [this] { Fold(); });
    onlineButtonsTray->Close();
}

void ButtonBar::Fold() {
    _openDest = 0;
    PelmoBackHandler::PopStack();
    onlineButtonsTray->Close();
}

void ButtonBar::HandleOnlineReleased() {
    // While the tray is still stretching or shrinking neither branch applies, and the press is
    // ignored.
    if (onlineButtonsTray->state() == OnlineButtonsTrayStates::Open) {
        onlineButtonsTray->Close();
    } else if (onlineButtonsTray->state() == OnlineButtonsTrayStates::Closed) {
        onlineButtonsTray->Open(buttonOnline->x(), buttonOnline->y());
    }
}

} // namespace gulpo

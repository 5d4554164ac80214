/*
 * Builds a dialog with one page per challenge set and reacts to what the grid and the arrows
 * report. The constructor lays everything out, connects the signals and only then switches to a
 * page, so that the first page already has its listeners. `SwitchToPage` keeps the static page
 * number, the saved setting, the dots, the title and the grid in step. The hint follows the grid's
 * reports and the check for a completed set. A chosen challenge leaves through
 * `Core::activeChallenge` and `startGame`.
 */
#include "screens/dialogs/challenges/dialog_challenges.h"

#include <algorithm>

#include "contraptions/challenges/challenges_data.h"
#include "core/math/qv_math.h"
#include "core/records/settings.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "platform/runtime/process_state.h"
#include "screens/dialogs/challenges/button_hint.h"
#include "screens/dialogs/challenges/challenge_button.h"
#include "screens/dialogs/challenges/challenge_grid.h"
#include "services/achievements/local_achievements.h"

namespace gulpo {
namespace {

/// A newcomer gets the pointing hand this many seconds sooner.
constexpr float NEWCOMER_HEAD_START = 3;

const std::vector<std::string>& SetIds() {
    return ChallengesData::instance().challengeSetsIds();
}

} // namespace

int DialogChallenges::_currentPage = engine::Resettable(_currentPage);

DialogChallenges::DialogChallenges() : MenuDialog("DialogChallenges") {
    StartWithHeader(Text("CHALLENGES"), 180, 10);
    const auto setTitle = AddSetTitle();
    AddDummy(1);
    AddDivider();
    _grid = _content->Add<ChallengeGrid>();
    Finish();
    _pagingButtons = AddPagingButtons(setTitle->y());
    _hint = _content->AddStatic<ButtonHint>();
    ConnectControls();

    // A saved id that is not in the list falls back to the static page number.
    const auto lastShown = std::ranges::find(SetIds(), Settings::instance().currentChallengeSet.value_or(""));
    SwitchToPage(lastShown != SetIds().end() ? static_cast<int>(lastShown - SetIds().begin()) : _currentPage);
}

std::shared_ptr<FSpacer> DialogChallenges::AddSetTitle() {
    auto column = _content->Add<FSpacer>(FSpacerType::Vertical);
    column->SetSpacing(Defines::GUI_SPACING);
    _labelChallenge = CreateLabel("-");
    column->AddChild(_labelChallenge);

    const auto row = column->Add<FSpacer>(FSpacerType::Horizontal);
    row->SetSpacing(Defines::GUI_SPACING);
    // One dot per set, in the order of the sets, so a dot's index is its page number.
    while (_dots.size() < SetIds().size()) {
        _dots.emplace_back(row->Add<engine::Sprite>("Dot_Open"))->SetColor(Defines::textColor);
    }
    row->UpdatePositions();
    column->UpdatePositions();
    return column;
}

void DialogChallenges::ConnectControls() {
    _pagingButtons.prev->Released.Connect(this, [this] { TurnPage(-1); });
    _pagingButtons.next->Released.Connect(this, [this] { TurnPage(1); });
    _grid->ChallengeChosen.Connect(this, &DialogChallenges::HandleChallengeChosen);
    _grid->NextUpChanged.Connect(this, &DialogChallenges::HandleNextUpChanged);
    _grid->ClearCelebrated.Connect(this, &DialogChallenges::CheckIfCurrentSetIsCompleted);
}

void DialogChallenges::TurnPage(int direction) {
    // With five sets, going on from page 4 gives 5, which wraps to 0, and going back from page 0
    // gives -1, which wraps to 4.
    SwitchToPage(QVMath::Wrap(_currentPage + direction, static_cast<int>(SetIds().size())));
}

void DialogChallenges::SwitchToPage(int pageNr) {
    // `at` throws for a page outside the list, before the page number or the setting has changed.
    const std::string& setId = SetIds().at(pageNr);
    _currentPage = pageNr;
    Settings::instance().currentChallengeSet = setId;
    Settings::Save();

    for (int page = 0; page < std::ssize(_dots); ++page) {
        _dots[page]->SetElement(page == pageNr ? "Dot_Closed" : "Dot_Open");
    }
    _labelChallenge->SetText(Text(setId));

    // Stopped before the grid is filled, so that a hint requested during `ShowSet` is not
    // cancelled again.
    _hint->Stop();
    _grid->ShowSet(*ChallengesData::instance().GetChallengeSet(setId));
    // During a celebration the check is left to `ClearCelebrated`, which calls the same method.
    if (!_grid->isCelebrating()) {
        CheckIfCurrentSetIsCompleted();
    }
}

void DialogChallenges::CheckIfCurrentSetIsCompleted() {
    if (!ChallengesData::instance().ChallengeSetHasUnclearedChallenges(SetIds()[_currentPage])) {
        _hint->PointAt(*_pagingButtons.next);
    }
}

void DialogChallenges::HandleNextUpChanged(ChallengeButton& cell) {
    // Compares addresses, not contents: only the first cell of the first page gets the head start.
    const bool isVeryFirst = _currentPage == 0 && &cell == &_grid->firstCell();
    _hint->PointAt(cell, isVeryFirst ? NEWCOMER_HEAD_START : 0);
}

void DialogChallenges::HandleChallengeChosen(const std::shared_ptr<ChallengeInfo>& challenge) {
    // Both results are in place before `Hide`, for whoever reacts to the closing.
    Core::activeChallenge = challenge;
    startGame = true;
    Hide(DialogAnimations::SlideUp);
}

void DialogChallenges::Opened() {
    const LocalAchievements& achievements = LocalAchievements::instance();
    achievements.CheckForFreeGiftForAchievement(Achievements::Gulpo_Easy_challenges, "FREE_TRAIL_EASY_CHALLENGES");
    achievements.CheckForFreeGiftForAchievement(Achievements::Gulpo_Hard_challenges, "FREE_TRAIL_HARD_CHALLENGES");
    achievements.CheckForFreeGiftForAchievement(Achievements::Gulpo_Speed_challenges, "FREE_TRAIL_SPEED_CHALLENGES");
    MenuDialog::Opened();
}

} // namespace gulpo

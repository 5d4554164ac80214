/*
 * Fills 25 reusable cells from a challenge set, unlocks what has been earned, and plays up to two
 * celebrations. ShowSet walks the cells in order, as each challenge depends on the one before it,
 * and queues the celebrations. Update then plays them one after the other, first the cleared cell
 * and then the unlocked one. The signals tell listeners which cell comes next and when the cleared
 * one is done.
 */
#include "screens/dialogs/challenges/challenge_grid.h"

#include "contraptions/challenges/challenges_data.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "screens/dialogs/challenges/challenge_button.h"
#include "ui/motion/burst.h"
#include "ui/motion/wobble.h"

namespace gulpo {
namespace {

using Look = ChallengeButton::Look;

constexpr float GAP = Defines::GUI_SPACING;
constexpr int ROWS = 5;
constexpr int COLUMNS = 5;

/// A player who has failed a challenge this often may go on to the next one.
constexpr int ATTEMPTS_TO_SKIP = 5;

constexpr float CLEAR_DELAY = 0.75f;
constexpr float UNLOCK_DELAY = 0.25f;
constexpr float CELEBRATION_SPEED = 1.5f;
constexpr float CELEBRATION_SCALE = 1.15f;

// Holds only for the first clear of the challenge that was played last, and only while the flag is
// still up.
bool IsJustCleared(const ChallengeInfo& challenge) {
    const ChallengeInfo* played = Core::activeChallenge.get();
    return Core::doClearedAnimation && challenge.clearCount == 1 && played &&
           played->challengesSetId == challenge.challengesSetId && played->challengeId == challenge.challengeId;
}

} // namespace

ChallengeGrid::ChallengeGrid() : FSpacer(FSpacerType::Vertical) {
    SetSpacing(GAP);
    for (int rowIdx = 0; rowIdx < ROWS; ++rowIdx) {
        const auto row = Add<FSpacer>(FSpacerType::Horizontal);
        row->SetSpacing(GAP);
        row->SetMargins(0, 0, GAP, GAP);
        for (int column = 0; column < COLUMNS; ++column) {
            // Numbers start at 1 and run on across rows: row 2, column 3, both counted from 0, is
            // challenge 14.
            const auto& cell = _challengeButtons.emplace_back(row->Add<ChallengeButton>(rowIdx * COLUMNS + column + 1));
            // The handler keeps a plain pointer, since a shared one would make the cell own itself
            // through its own signal.
            cell->Released.Connect(this, [this, cell = cell.get()] { HandleChallengeButtonRelease(*cell); });
        }
        row->UpdatePositions();
    }
    UpdatePositions();
    ListenForUpdate(&ChallengeGrid::Update);
}

void ChallengeGrid::HandleChallengeButtonRelease(const ChallengeButton& cell) {
    // Cells past the end of the set and locked ones ignore the tap.
    if (cell.challengeInfo && cell.challengeInfo->unlocked) {
        ChallengeChosen.Emit(cell.challengeInfo);
    }
}

void ChallengeGrid::ShowSet(const ChallengeSet& set) {
    // Celebrations of the former set are dropped first, as they would go on changing cells that
    // now show other challenges.
    _clearCelebration.reset();
    _unlockCelebration.reset();

    const ChallengeInfo* previous = nullptr;
    for (std::size_t i = 0; i < _challengeButtons.size(); ++i) {
        ChallengeButton& cell = *_challengeButtons[i];
        cell.challengeInfo = i < set.challenges.size() ? set.challenges[i] : nullptr;
        // A celebration that was broken off may have left the cell turned or swollen.
        cell.SetRotation(0);
        cell.SetScale(1);
        cell.SetLook(Look::Locked);
        if (cell.challengeInfo) {
            ShowChallenge(cell, previous);
        }
        previous = cell.challengeInfo.get();
    }
}

// Unlocks the challenge if its predecessor has been cleared or has been failed often enough. A
// challenge unlocked here already counts as unlocked when the next cell is looked at.
void ChallengeGrid::ShowChallenge(ChallengeButton& cell, const ChallengeInfo* previous) {
    ChallengeInfo& challenge = *cell.challengeInfo;
    // The first challenge of a set has no predecessor and is open from the start. This also keeps
    // `previous` from being null in the branches below.
    if (!previous) {
        challenge.unlocked = true;
    }

    if (challenge.unlocked) {
        ShowUnlocked(cell);
    } else if (previous->isCleared()) {
        Unlock(cell);
    } else if (previous->unlocked && previous->attemptCount >= ATTEMPTS_TO_SKIP) {
        // Shown until the celebration is halfway. After a cleared predecessor the cell keeps its
        // Locked look until then.
        cell.SetLook(Look::Unlockable);
        Unlock(cell);
    }
}

void ChallengeGrid::ShowUnlocked(ChallengeButton& cell) {
    if (!cell.challengeInfo->isCleared()) {
        cell.SetLook(Look::Playable);
        NextUpChanged.Emit(cell);
    } else if (IsJustCleared(*cell.challengeInfo)) {
        // Looks uncleared at first, so that the celebration has something to change. Lowering the
        // flag makes the next showing of the set go straight to the cleared look.
        cell.SetLook(Look::Playable);
        _clearCelebration = {.cell = &cell, .delay = CLEAR_DELAY};
        Core::doClearedAnimation = false;
    } else {
        cell.SetLook(Look::Cleared);
    }
}

void ChallengeGrid::Unlock(ChallengeButton& cell) {
    // Saved at once, so the unlocking holds even if its celebration is never played to the end.
    cell.challengeInfo->unlocked = true;
    ChallengesData::Save();
    cell.MoveToFront();

    // Of several, only the last is celebrated.
    if (_unlockCelebration) {
        _unlockCelebration->cell->SetLook(Look::Playable);
    }
    _unlockCelebration = {.cell = &cell, .delay = UNLOCK_DELAY};
}

void ChallengeGrid::Update() {
    // While a clear is being celebrated, the unlock does not even count down its delay. With both
    // queued, the clear takes about 1.4 seconds, and the unlock's 0.25 seconds start after that.
    if (_clearCelebration) {
        UpdateClearCelebration(*_clearCelebration);
    } else if (_unlockCelebration) {
        UpdateUnlockCelebration(*_unlockCelebration);
    }
}

void ChallengeGrid::UpdateClearCelebration(Celebration& celebration) {
    ChallengeButton& cell = *celebration.cell;
    const auto moments = celebration.Advance(Core::time);
    if (moments.peaked) {
        cell.SetLook(Look::Cleared);
        cell.BringToFront();
        BurstStars(*cell.container(), cell.position());
        SoundPlayer::instance().PlaySound("Challenge");
    }
    if (moments.ended) {
        // The reset destroys `celebration`, which must not be used after it. It comes before the
        // signal, so listeners no longer find this celebration running.
        _clearCelebration.reset();
        ClearCelebrated.Emit();
    }
}

void ChallengeGrid::UpdateUnlockCelebration(Celebration& celebration) {
    ChallengeButton& cell = *celebration.cell;
    const auto moments = celebration.Advance(Core::time);
    if (moments.started) {
        cell.BringToFront();
        SoundPlayer::instance().PlaySound("Unlock");
    }
    if (moments.peaked) {
        cell.SetLook(Look::Playable);
        // The look has just changed to Playable, and the lock flies off as a sprite of its own, as
        // large as the swollen cell.
        Toss(*cell.container(), "Lock_Small", cell.position(), {.maxX = 100, .minY = 50, .maxY = 100, .maxSpin = 100})
            ->SetScale(CELEBRATION_SCALE);
    }
    if (moments.ended) {
        _unlockCelebration.reset();
        // Announced only now, so that a hint does not rock the cell while the celebration is
        // posing it. `cell` refers to the button itself and outlives the reset.
        NextUpChanged.Emit(cell);
    }
}

// Moves the celebration on by one frame and reports which moments that frame passed. Each is found
// by comparing progress before and after, so a long frame can report all three: 0.7 seconds take
// it from 0 to 1.05.
ChallengeGrid::Celebration::Moments ChallengeGrid::Celebration::Advance(float time) {
    // The frame that uses up the delay still poses nothing, and its surplus time is not carried
    // over.
    if (delay > 0) {
        delay -= time;
        return {};
    }
    const float before = progress;
    progress += CELEBRATION_SPEED * time;
    PoseCelebration(*cell, progress, 1, CELEBRATION_SCALE);
    return {
        .started = before == 0 && progress > 0, .peaked = before < 0.5f && progress >= 0.5f, .ended = progress >= 1};
}

} // namespace gulpo

/*
 * Plays through the challenges dialog with a tiny catalogue of four challenges in three sets,
 * EASY, HARD and SPEED, each on a page of its own. The harness taps, starts runs and waits; the
 * tests then compare the sprites and texts on screen with the records in ChallengesData. Some
 * tests write those records directly before opening the dialog, to reach a state without playing
 * for it.
 */
#include <gtest/gtest.h>

#include "contraptions/challenges/challenges_data.h"
#include "core/records/settings.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "platform/audio/audio.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

/// So short that the finish line comes before any monster does.
constexpr const char* CATALOGUE = R"({"ChallengesSets": {
    "EASY": {"1": {"length": "1", "seed": "1", "spacing": "4", "difficulty": "0"},
             "2": {"length": "1", "seed": "2", "spacing": "4", "difficulty": "0"}},
    "HARD": {"1": {"length": "1", "seed": "3", "spacing": "4", "difficulty": "0"}},
    "SPEED": {"1": {"length": "1", "seed": "4", "spacing": "4", "difficulty": "0"}}}})";

class ChallengesDialog : public testing::Test {
protected:
    // Dereferences the result unchecked, so the id has to be in the catalogue above.
    static ChallengeInfo& Easy(std::string_view id) { return *ChallengesData::instance().GetChallengeInfo("EASY", id); }
    static int TimesPlayed(std::string_view sound) { return engine::Audio::instance().TimesPlayed(sound); }

    static std::size_t Cells(const std::string& look) {
        return DialogHarness::Sprites("Button_Challenge_" + look).size();
    }

    /// Until the dialog is back.
    void Clear(std::string_view cellNumber) {
        game.TapText(cellNumber);
        game.StartRun();
        // The run is held until it leaves the playing state, and released only after that.
        game.WaitUntil(
            "the finish line", [this] { return game.state() != GamePageStates::Playing; }, 20);
        game.Release();
        game.WaitForDialog();
    }

    DialogHarness game{nullptr, {.assetOverrides = {{"Data/Challenges.json", CATALOGUE}}}};
};

TEST_F(ChallengesDialog, CelebratesAClearThenUnlocksTheNextAndRewardsTheWholeSet) {
    game.OpenDialog("Button_Challenges");
    // The page has 25 cells and challenge 1 is open. Of the 24 that look locked, the first is
    // challenge 2 and the last has no challenge behind it.
    EXPECT_EQ(Cells("Locked"), 24);
    for (const std::size_t cell : {0, 23}) { // a locked challenge, and no challenge at all
        game.Tap(game.Sprites("Button_Challenge_Locked").at(cell).bounds.center());
    }
    EXPECT_FALSE(game.page().dialog()->isClosing());

    const int soundsBefore = TimesPlayed("Unlock");
    Clear("1");
    ASSERT_TRUE(Easy("1").isCleared());
    // The record is cleared already, but the cell changes its look only when the stars come. The
    // lock of the next one falls after that, and its sound must not be heard before.
    EXPECT_EQ(Cells("Cleared"), 0);
    game.WaitUntil("the stars", [] { return Cells("Cleared") == 1; });
    EXPECT_EQ(game.Sprites("Star").size(), 20);
    EXPECT_EQ(TimesPlayed("Unlock"), soundsBefore);
    game.WaitUntil("the lock to fall", [] { return Cells("Unlocked") == 1; });
    EXPECT_EQ(TimesPlayed("Unlock"), soundsBefore + 1);

    // EASY has two challenges, so this completes the set and brings up the reward.
    Clear("2");
    game.Settle();
    EXPECT_EQ(game.topDialogId(), "DialogUnlock");
    EXPECT_TRUE(game.ShowsText(Text("OPEN_FREE")));
}

TEST_F(ChallengesDialog, LetsThePlayerSkipAChallengeAfterFiveFailures) {
    for (const int attempts : {4, 5}) {
        Easy("1").attemptCount = attempts;
        game.OpenDialog("Button_Challenges");
        game.StepSeconds(1.5);
        // A locked cell does not show its number, so seeing \"2\" means that the fifth failure has
        // opened it.
        EXPECT_EQ(game.ShowsText("2"), attempts == 5);
        game.Close();
    }
    // Reads the records back from storage, to show that the unlocking was saved.
    ChallengesData::Load();
    EXPECT_TRUE(Easy("2").unlocked);
}

TEST_F(ChallengesDialog, TurnsItsPagesInACircleAndReopensOnTheLastOne) {
    game.OpenDialog("Button_Challenges");
    // Back from EASY wraps round to SPEED, and two steps forward lead over EASY to HARD.
    game.TapSprite("Button_Prev_Small");
    EXPECT_TRUE(game.ShowsText(Text("SPEED")));
    game.TapSprite("Button_Next_Small");
    game.TapSprite("Button_Next_Small");

    game.Relaunch();
    game.WaitForMenu();
    game.OpenDialog("Button_Challenges");
    EXPECT_TRUE(game.ShowsText(Text("HARD")));
    game.TapText("1");
    EXPECT_EQ(Core::activeChallenge, ChallengesData::instance().GetChallengeInfo("HARD", "1"));
}

TEST_F(ChallengesDialog, PointsAtWhatToTapNext) {
    const auto pointsAt = [](std::string_view element) {
        const auto hands = DialogHarness::Sprites("Hand");
        const engine::Vec2 target = DialogHarness::Sprites(element).at(0).bounds.center();
        // The fingertip is not in the middle of the hand's picture but at a third of its width and
        // nine tenths of its height. That spot has to lie within 15 points of the target's centre.
        return !hands.empty() && glm::distance(hands[0].bounds.PointAt({0.33f, 0.9f}), target) < 15;
    };
    // Leaves nothing to clear on the HARD page, so there the hand has to point onwards to the next
    // page, though only after about four seconds.
    ChallengesData::instance().GetChallengeInfo("HARD", "1")->clearCount = 1;
    game.OpenDialog("Button_Challenges");
    game.StepSeconds(1.2);
    EXPECT_TRUE(pointsAt("Button_Challenge_Unlocked"));

    game.TapSprite("Button_Next_Small");
    game.StepSeconds(3.8);
    EXPECT_TRUE(game.Sprites("Hand").empty());
    game.StepSeconds(0.7);
    EXPECT_TRUE(pointsAt("Button_Next_Small"));
}

} // namespace
} // namespace gulpo::test

/*
 * Plays a new player's first evening as one long story, from the consent popup to the second
 * launch. The steps must run in this order, because each builds on what the one before left in the
 * game: the first bite brings the menu's other buttons, and the medal run sets the score that is
 * shared. The last step relaunches and compares the saved records with the whole evening. Checks
 * look mostly at what is on the screen, with the records beside them.
 */
#include <gtest/gtest.h>

#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "gameplay/game/game.h"
#include "gameplay/splatters/splatters.h"
#include "platform/audio/audio.h"
#include "platform/storage/number_format.h"
#include "services/achievements/local_achievements.h"
#include "services/consent/gdpr.h"
#include "services/gifts/free_gift_manager.h"
#include "services/sharing/social_manager.h"
#include "support/game_harness.h"
#include "support/sheet_helpers.h"

namespace gulpo::test {
namespace {

using enum GamePageStates;

std::string_view Music() {
    return engine::Audio::instance().currentMusic();
}

void Arrive(GameHarness& game) {
    game.StepSeconds(4);
    // A tap here would start the game if the popup let it through.
    game.Tap(GameHarness::THUMB);
    EXPECT_EQ(game.state(), Idle) << "the consent popup is in the way";
    // The refusal is checked again after the relaunch, where tracking must still be off.
    game.AnswerConsent(false);
    game.WaitForMenu();
    EXPECT_TRUE(game.ShowsSprite("Menu_Monsters/Logo"));
    EXPECT_TRUE(game.ShowsText(Text("TOUCH_AND_HOLD_TO_PLAY")));
    // These two appear after the first run; HoldStillUntilBitten looks for them.
    EXPECT_FALSE(game.ShowsSprite("Button_Daily") || game.ShowsSprite("Button_Challenges"));
    EXPECT_EQ(Music(), "Menu");
}

void TapAndBeTaughtToHold(GameHarness& game) {
    // A short tap is not enough to play, so it leads to the tutorial with the hand, which goes
    // away once the finger is held down.
    game.Tap(GameHarness::THUMB);
    game.WaitForState(Tutorial);
    game.StepSeconds(2);
    EXPECT_TRUE(game.ShowsSprite("Hand"));
    EXPECT_FALSE(game.ShowsSprite("Menu_Monsters/Jaw_Top") || game.ShowsSprite("Button_Menu"));

    game.StartRun();
    game.StepSeconds(0.3);
    EXPECT_FALSE(game.ShowsSprite("Hand"));
    EXPECT_EQ(Music(), "Game_Main");
}

void HoldStillUntilBitten(GameHarness& game) {
    // The finger stays where it is, so sooner or later something bites; the long limit leaves time
    // for that.
    game.WaitForState(Ending, 120);
    EXPECT_TRUE(game.page().game().gameOverByHit());
    game.Release();
    game.WaitForMenu();

    const int score = Stats::instance().scoreLast;
    EXPECT_GT(score, 0);
    EXPECT_TRUE(game.ShowsText(std::to_string(score)));
    // After the very first run, the last score is also the best one.
    EXPECT_TRUE(game.ShowsText(Text("BEST_SCORE", score)));
    EXPECT_TRUE(game.ShowsSprite("Button_Daily") && game.ShowsSprite("Button_Challenges"));
    EXPECT_FALSE(game.ShowsSprite("Menu_Monsters/Logo"));
    EXPECT_EQ(Music(), "Menu");
}

void OpenTheFreeGift(GameHarness& game) {
    const int before = Stats::instance().diamondsBalance;
    game.TapText(Text("FREE_GIFT"));
    game.StepSeconds(6);
    game.Tap({0, 0});
    game.WaitForNoDialog();
    game.StepSeconds(1);
    EXPECT_GT(Stats::instance().diamondsBalance, before);
    EXPECT_TRUE(game.ShowsText("x" + std::to_string(Stats::instance().diamondsBalance)));
    // The offer must be gone after the claim, or the same gift could be taken twice.
    EXPECT_FALSE(game.ShowsText(Text("FREE_GIFT")));
}

void WinAMedal(GameHarness& game) {
    // The score of 512 is used again below: as the session's record while sharing, and as the best
    // score after the relaunch.
    game.PlayRun(512);
    EXPECT_TRUE(game.ShowsText(Text("NEW_RECORD")));
    EXPECT_TRUE(game.ShowsSprite("Medal_Silver"));
    EXPECT_TRUE(game.ShowsText(Text("ACHIEVEMENT_UNLOCKED")));

    const std::string completion = engine::FormatTenths(LocalAchievements::instance().CalcCompletion());
    // The completion message comes some time after the medal, so the game is stepped until it
    // shows.
    EXPECT_TRUE(game.StepUntil([&] { return game.ShowsText(Text("GAME_COMPLETION_MESSAGE_BAR", completion)); }, 15));
}

void ShareIt(GameHarness& game) {
    const int balance = Stats::instance().diamondsBalance;
    game.TapText(Text("SHARE"));
    EXPECT_EQ(game.state(), Sharing);
    EXPECT_EQ(SocialManager::instance().shareType(), ShareTypes::Rewarded);
    game.WaitUntil("the share sheet", [] { return SheetCount() > 0; });
    // The screenshot is meant for others, so the logo is in the scene and the menu button is not.
    EXPECT_TRUE(game.ShowsSprite("Menu_Monsters/Logo"));
    EXPECT_FALSE(game.ShowsSprite("Button_Menu"));
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / SocialManager::SCREENSHOT_NAME));

    PressBackOnSheet(game);
    game.WaitForMenu();
    EXPECT_TRUE(game.ShowsSprite("Button_Menu") && game.ShowsSprite("Button_Share"));
    // The label on the share button is gone now, but the button itself remains.
    EXPECT_FALSE(game.ShowsSprite("Menu_Monsters/Logo") || game.ShowsText(Text("SHARE")));
    EXPECT_EQ(Stats::instance().scoreSessionRecord, 512) << "sharing does not end the session";
    // Backing out of the sheet earns nothing, even though this share was a rewarded one.
    EXPECT_EQ(Stats::instance().diamondsBalance, balance);
}

void ComeBackToFindItAllKept(GameHarness& game) {
    const int balance = Stats::instance().diamondsBalance;
    // Read before the relaunch, which has to bring the same number of splatters back.
    const std::size_t splatters = Splatters::instance().splatters.size();
    game.Relaunch();
    game.StepSeconds(4);
    EXPECT_EQ(SheetCount(), 0u);
    EXPECT_FALSE(Gdpr::IsTrackingAllowed());

    const Stats& stats = Stats::instance();
    // The run that ended in a bite and the medal run; the tap that led to the tutorial was part of
    // the first.
    EXPECT_EQ(stats.gamesPlayed, 2);
    EXPECT_EQ(stats.scoreRecord, 512);
    // Unlike the best score, the session's record starts at 0 with each launch.
    EXPECT_EQ(stats.scoreSessionRecord, 0);
    EXPECT_EQ(stats.medalsCollected[Ranks::Silver], 1);
    EXPECT_EQ(stats.diamondsBalance, balance);
    EXPECT_GT(splatters, 0u);
    EXPECT_EQ(Splatters::instance().splatters.size(), splatters);
    EXPECT_EQ(FreeGiftManager::instance().nrOfGiftsClaimed, 1);
    EXPECT_TRUE(LocalAchievements::instance().GetAchievement(Achievements::Gulpo_Silver_start).IsCleared());

    game.PlayRun(20);
    // A run of 20 is below the record, so the screen must show the 512 from before the relaunch.
    EXPECT_TRUE(game.ShowsText(Text("BEST_SCORE", 512)));
}

TEST(FirstEveningJourney, FromTheFirstLaunchToTheSecond) {
    GameHarness game;
    Arrive(game);
    TapAndBeTaughtToHold(game);
    HoldStillUntilBitten(game);
    OpenTheFreeGift(game);
    WinAMedal(game);
    ShareIt(game);
    ComeBackToFindItAllKept(game);
}

} // namespace
} // namespace gulpo::test

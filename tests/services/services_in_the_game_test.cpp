/*
 * Plays the game through its own screens to check that scores, consent and sharing work together
 * with the rest of it. The daily tests go from the menu to a run and look for the result on the
 * board or on the track. The consent tests judge by whether an analytics file is left in the data
 * folder, and the sharing test by the picture, the clipboard and the records that remain.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/records/settings.h"
#include "core/records/stats.h"
#include "platform/runtime/process_state.h"
#include "services/scores/scores_and_achievements_manager.h"
#include "support/dialog_harness.h"
#include "support/scripted_online.h"
#include "support/sheet_helpers.h"

namespace gulpo::test {
namespace {

// Handed to the harness as the records to start with, so that the rules do not come between PLAY
// and the run.
void SkipDailyRules() {
    Settings::instance().dontShowDailyChallengeRules = true;
}

TEST(ServicesInTheGame, ADailyScoreComesBackOnTheLocalBoard) {
    DialogHarness game(SkipDailyRules);
    game.PlayRun(20); // leaves a load of another board behind
    game.OpenDialog("Button_Daily");
    game.Choose("PLAY");
    game.StartRun();
    // Set during the run, so that letting go ends it with a known score, which the board must then
    // show.
    Stats::instance().scoreGame = 77;
    game.LetGo();
    game.WaitForDialog();

    const std::string& name = engine::GamesService::instance().localUser().userName;
    game.WaitUntil("the player's row", [&] { return game.ShowsText(name); });
    const ScoreSet& board = ScoresAndAchievementsManager::instance().GetScoreSet(Leaderboards::Wednesday);
    ASSERT_EQ(board.globalScores.size(), 1);
    EXPECT_EQ(board.globalScores.front().score, 77);
}

TEST(ServicesInTheGame, ARivalFromTheDaysBoardIsMarkedOnTheTrackAndThePlayerIsNot) {
    DialogHarness game(SkipDailyRules);
    const auto service = std::make_shared<ScriptedGamesService>();
    engine::Singleton<engine::GamesService>::Set(service);
    // The game is already at its menu with another service, so the manager is started again to
    // sign in with the scripted one.
    ScoresAndAchievementsManager::instance().Start();
    service->AnswerSignIn(true);

    game.OpenDialog("Button_Daily");
    game.WaitUntil("the load", [&] { return service->scoreRequests.size() == 3; });
    // The player's 13 lies right beside Ann's 14, so a mark wrongly made for the player would be
    // due at about the same time as hers.
    service->AnswerScores(0, {{"a", 1, 14}, {"me", 2, 13}});
    service->AnswerScores(1, {});
    service->AnswerScores(2, {});
    service->AnswerUsers(0, {{"a", "Ann"}});
    game.Step(2);

    game.Choose("PLAY");
    game.StartRun();
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.ShowsText("Ann"));
    EXPECT_FALSE(game.ShowsText("Me"));
}

TEST(ServicesInTheGame, OnlyConsentLeavesAnAnalyticsFile) {
    for (const bool allow : {false, true}) {
        GameHarness game;
        game.AnswerConsent(allow);
        game.WaitForMenu();
        game.PlayRun(20);
        // Nobody answers the consent question in this second launch, so the answer from the first
        // has to hold for it.
        game.Relaunch();
        game.WaitForMenu();
        game.PlayRun(30);
        EXPECT_EQ(std::filesystem::exists(game.dataFolder() / "analytics.jsonl"), allow);
    }
}

TEST(ServicesInTheGame, WithoutTheConsentPopupTheGameIsPlayableAndUntracked) {
    // The popup's layout is withheld, and the menu has to be reached although no consent is ever
    // given.
    GameHarness game({.assetOverrides = {{"Pelmo/GdprConsentPopupWindow.json", std::nullopt}}});
    game.WaitForMenu();
    game.PlayRun(20);
    EXPECT_EQ(Stats::instance().gamesPlayed, 1);
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder() / "analytics.jsonl"));
}

TEST(ServicesInTheGame, SharingTheStatisticsLeavesARealPictureAndKeepsTheSession) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    game.PlayRun(120);
    game.OpenDialog("Button_Stats");
    game.TapText("Share");
    game.WaitUntil("the share sheet", [] { return SheetCount() == 1; });
    TapSheetText(game, "Copy text");
    PressBackOnSheet(game);

    // Reading the value fails the test if the file is no readable picture, so this checks more
    // than its width.
    EXPECT_EQ(engine::Image::LoadPng(game.dataFolder() / "gulpo.png").value().width, 640);
    EXPECT_NE(game.services().device().clipboard.find("Gulpo"), std::string::npos);
    EXPECT_EQ(Stats::instance().scoreSessionRecord, 120);
    EXPECT_NE(game.dialogId(), "") << "the back key belonged to the sheet";
}

} // namespace
} // namespace gulpo::test

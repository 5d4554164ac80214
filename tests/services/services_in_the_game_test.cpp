#include <filesystem>

#include <gtest/gtest.h>

#include "core/records/stats.h"
#include "support/game_harness.h"
#include "support/sheet_helpers.h"

namespace gulpo::test {
namespace {

TEST(ServicesInTheGame, OnlyConsentLeavesAnAnalyticsFile) {
    for (const bool allow : {false, true}) {
        GameHarness game;
        game.AnswerConsent(allow);
        game.WaitForMenu();
        game.PlayRun(20);
        game.Relaunch();
        game.WaitForMenu();
        game.PlayRun(30);
        EXPECT_EQ(std::filesystem::exists(game.dataFolder() / "analytics.jsonl"), allow);
    }
}

TEST(ServicesInTheGame, WithoutTheConsentPopupTheGameIsPlayableAndUntracked) {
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

    EXPECT_EQ(engine::Image::LoadPng(game.dataFolder() / "gulpo.png").value().width, 640);
    EXPECT_NE(game.services().device().clipboard.find("Gulpo"), std::string::npos);
    EXPECT_EQ(Stats::instance().scoreSessionRecord, 120);
    EXPECT_NE(game.dialogId(), "") << "the back key belonged to the sheet";
}

} // namespace
} // namespace gulpo::test

/*
 * Tests how the score is presented during and after a run, and the bar that compares a challenge's
 * progress with its record. The score board tests run inside the whole game, either writing scores
 * straight into Stats or playing runs to a chosen score. The challenge bar is tested alone, with
 * its hand and its mark compared by position.
 */
#include <gtest/gtest.h>

#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "screens/hud/challenge_bar.h"
#include "screens/hud/score_board.h"
#include "support/game_harness.h"
#include "support/screen_contents.h"
#include "support/ui_harness.h"

namespace gulpo::test {
namespace {

TEST(ScoreBoardTest, TheVerdictNamesTheGreatestRecordThatWasBeaten) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    struct Case {
        int best, today, session;
        std::string verdict;
    };
    const std::string noRecord = Text("BEST_SCORE", "1,200");
    // The score is 100 and has to exceed a record to beat it, so 99 counts as beaten and 100 does
    // not. The greatest beaten record wins: all time, then daily, then session. Previous records
    // of 0 earn no verdict, and the best score is shown instead.
    for (const Case& test :
         {Case{99, 99, 99, Text("NEW_RECORD")}, Case{100, 99, 99, Text("DAILY_RECORD")},
          Case{200, 100, 99, Text("SESSION_RECORD")}, Case{100, 100, 100, noRecord}, Case{0, 0, 0, noRecord}}) {
        Stats& stats = Stats::instance();
        stats.scoreLast = 100;
        stats.scoreRecord = 1200;
        stats.scoreRecordPrevious = test.best;
        stats.scoreDailyRecordPrevious = test.today;
        stats.scoreSessionRecordPrevious = test.session;
        ScoreBoard::instance().ShowGameOver(GameModes::Normal, 0);
        game.StepSeconds(1);
        EXPECT_TRUE(game.ShowsText(test.verdict)) << test.best << " " << test.today << " " << test.session;
    }
}

TEST(ScoreBoardTest, EveryPointButTheFirstBumpsTheScore) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    for (const int score : {1, 2, 3}) {
        Stats::instance().scoreGame = score;
        // The label is enlarged three frames after the point and back at its normal size six
        // frames later.
        game.Step(3);
        const engine::Node& label = *FindText(std::to_string(score)).value().node;
        EXPECT_EQ(label.scale() > 1.1f, score > 1) << score;
        game.Step(6);
        EXPECT_EQ(label.scale(), 1);
    }
}

TEST(ScoreBoardTest, TheNextRunClearsTheResultAway) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    // One point below the bronze medal's threshold of 250.
    game.PlayRun(249);
    EXPECT_FALSE(ScoreBoard::instance().HasMedal());
    game.PlayRun(250);
    EXPECT_TRUE(game.ShowsSprite("Medal_Bronze"));

    // Starting a run has to remove the medal, the share button and the verdict, and move the board
    // to its place for play.
    game.StartRun();
    EXPECT_FALSE(ScoreBoard::instance().HasMedal());
    EXPECT_FALSE(game.ShowsSprite("Medal_Bronze"));
    EXPECT_FALSE(game.ShowsSprite("Button_Share"));
    EXPECT_FALSE(game.ShowsText(Text("NEW_RECORD")));
    EXPECT_FLOAT_EQ(ScoreBoard::instance().y(), ScoreBoard::instance().gameY());
}

TEST(ChallengeBarTest, TheHandPassesTheMarkAtTheRecord) {
    UiHarness ui;
    const auto bar = ui.Add<ChallengeBar>();
    bar->maxScore = 80;
    // A record of 0 or one equal to maxScore gets no mark. The row with 60 comes last because its
    // mark is needed for the comparison further down.
    for (const auto& [record, isMarked] : {std::pair{0.0f, false}, {20, true}, {80, false}, {60, true}}) {
        bar->MarkRecord(record);
        ui.StepSeconds(0.5);
        EXPECT_EQ(FindSprite("Blank")->bounds.height > 0, isMarked) << record;
    }

    const auto handXAt = [&](float score) {
        // The hand approaches its target gradually, so it gets many calls to come to rest.
        for (int frame = 0; frame < 240; ++frame) {
            bar->Follow(score);
        }
        return FindSprite("Hand_Small")->bounds.center().x;
    };
    EXPECT_NEAR(handXAt(60), FindSprite("Blank")->bounds.center().x, 0.1f);
    // A score far beyond the maximum of 80 leaves the hand at the bar's right end.
    EXPECT_NEAR(handXAt(500), FindSprite("Progress_Bar")->bounds.right(), 1.1f);
}

} // namespace
} // namespace gulpo::test

/*
 * Checks the graph of recent scores and the list of achievements by what is drawn. The helpers
 * pick the parts of the graph out of the shown sprites by color, since bands, bars and axes share
 * one sprite. Scores are set after the harness is built and before the dialog opens, because the
 * graph is made from them on opening.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/records/stats.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "screens/dialogs/stats/scores_graph.h"
#include "services/achievements/local_achievements.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

// Clears the slots, fills them from the front and sets the index to the number of scores. The list
// must not be longer than the array, as the copy does not check.
void SetRecentScores(const std::vector<int>& scores) {
    Stats& stats = Stats::instance();
    stats.recentScores = {};
    std::ranges::copy(scores, stats.recentScores.begin());
    stats.recentScoreIdx = static_cast<int>(scores.size());
}

std::vector<engine::Rect> BlocksOfColor(const engine::Color& color) {
    std::vector<engine::Rect> blocks;
    for (const ShownNode& shown : DialogHarness::Sprites("Blank")) {
        // Only direct children of the graph count, so other blank sprites in the dialog are left
        // out.
        if (dynamic_cast<const ScoresGraph*>(shown.node->container()) &&
            dynamic_cast<const engine::Sprite&>(*shown.node).color() == color) {
            blocks.push_back(shown.bounds);
        }
    }
    return blocks;
}

std::vector<engine::Rect> Bands() {
    return BlocksOfColor(engine::BLACK);
}

std::vector<engine::Rect> Bars() {
    std::vector<engine::Rect> bars = BlocksOfColor(Defines::graphColor);
    // The axes have the color of the bars and come last in drawing order, so cutting two off the
    // end leaves the bars. The graph must be on the screen, or the size would wrap below zero.
    bars.resize(bars.size() - 2); // the axes
    return bars;
}

TEST(StatsDialog, ScalesItsGraphToTheBestRecentScore) {
    struct Case {
        std::vector<int> scores;
        std::size_t bands;
        std::string_view top;
        std::size_t bars;
    };
    DialogHarness game;
    // Each band stands for 250 points: 620 needs three and tops out at 750, and exactly 250 needs
    // one. No scores at all give two bands, and 5,000 is held at 15, which is 3,750. A score of 0
    // has no bar.
    for (const Case& expected : {Case{{}, 2, "500", 0}, Case{{0, 0}, 1, "250", 0}, Case{{250}, 1, "250", 1},
                                 Case{{100, 0, 620}, 3, "750", 2}, Case{{5000}, 15, "3,750", 1}}) {
        SCOPED_TRACE(testing::PrintToString(expected.scores));
        SetRecentScores(expected.scores);
        game.OpenDialog("Button_Stats");
        EXPECT_EQ(Bands().size(), expected.bands);
        EXPECT_EQ(Bars().size(), expected.bars);
        EXPECT_TRUE(game.ShowsText(expected.top));
        game.Back();
    }
}

TEST(StatsDialog, ReadsOffTheScoreUnderTheFinger) {
    DialogHarness game;
    SetRecentScores({100, 0, 620});
    Stats::instance().scoreAverage = 99.9;
    game.OpenDialog("Button_Stats");
    // The average is cut and not rounded: 99.9 is shown as 99.
    EXPECT_TRUE(game.ShowsText("99"));
    // The zero has no bar, so the last bar is that of 620, and the medal must lie inside it.
    EXPECT_TRUE(Bars().back().Contains(game.Sprites("Medal_Silver").back().bounds.center()));

    const engine::Rect band = Bands().front();
    game.Press(band.center());
    // Three scores share the width in thirds, so 0.1, 0.5 and 0.9 fall into the first, second and
    // third. The middle one shows that a score without a bar can be read off too.
    for (const auto& [part, score] : {std::pair(0.1f, "100"), std::pair(0.5f, "0"), std::pair(0.9f, "620")}) {
        const engine::Vec2 finger = band.PointAt({part, 0.5f});
        game.Move(finger);
        game.StepSeconds(0.2);
        const engine::Rect popup = game.Sprites("Shadow").at(0).bounds;
        EXPECT_NEAR(popup.center().x, finger.x, 0.1);
        // The same number may also stand elsewhere in the dialog, so it has to lie within the
        // popup.
        EXPECT_TRUE(std::ranges::any_of(game.Texts(), [&, score = score](const ShownNode& text) {
            return text.content == score && popup.Contains(text.bounds.center());
        })) << score;
    }
    game.Release();
    game.StepSeconds(0.2);
    // The popup stays in the scene and is hidden by shrinking to no width, so looking it up still
    // works.
    EXPECT_EQ(game.Sprites("Shadow").at(0).bounds.width, 0);
}

TEST(AchievementsDialog, ShowsTheProgressScrollsToItsEndAndReopensThere) {
    DialogHarness game;
    // Of 250,000 this is 37.9 percent, shown as 37%. The figure serves as a marker for the far end
    // of the list.
    LocalAchievements::instance().UpdateAchievement(Achievements::Gulpo_Two_fifty_k, 94'750, false);
    const auto openAchievements = [&game] {
        game.TapSprite("Button_Info");
        game.Settle();
    };
    game.OpenDialog("Button_Stats");
    openAchievements();
    EXPECT_TRUE(game.ShowsText(Text("ACHIEVEMENT_5_GAMES")));
    EXPECT_FALSE(game.ShowsText("37%"));

    // More drags than the list needs, so that it comes to rest against its end.
    for (int drag = 0; drag < 8; ++drag) {
        game.Drag({0, -200}, {0, 150});
    }
    game.StepSeconds(1);
    EXPECT_TRUE(game.ShowsText("37%"));
    EXPECT_TRUE(game.ShowsText(Text("ACHIEVEMENTS")));

    game.Close();
    EXPECT_EQ(game.topDialogId(), "DialogStats");
    // No drag this time: the marker is visible only if the list has kept its place.
    openAchievements();
    EXPECT_TRUE(game.ShowsText("37%"));
}

TEST(AchievementsDialog, BringsTheDiamondCounterBackAlsoAfterTheBackKey) {
    DialogHarness game([] { Stats::instance().diamondsBalance = 777; });
    game.OpenDialog("Button_Stats");
    game.TapSprite("Button_Info");
    game.StepSeconds(2);
    // The counter is away while the achievements are open and has to return with the dialog below.
    EXPECT_FALSE(game.ShowsText("x777"));
    game.Back();
    game.StepSeconds(2);
    EXPECT_TRUE(game.ShowsText("x777"));
}

} // namespace
} // namespace gulpo::test

/*
 * Whole runs are played through the real game, mostly by a harness that moves the finger and steps
 * the page. Some tests let the track build itself and retire its contraptions as they come, which
 * keeps the climb harmless. Others clear the track and peg single monsters relative to the finger.
 * Challenge and daily runs are updated by hand, without the page. Results are read from the shared
 * statistics, the pools in Core, the sounds played and the sprites on show.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/contraptions_manager.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/app/gulpo_main.h"
#include "core/records/stats.h"
#include "core/utility/object_pool.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/markers/contraption_end.h"
#include "gameplay/markers/level_end.h"
#include "gameplay/monsters/diamond.h"
#include "gameplay/monsters/dropper.h"
#include "gameplay/monsters/stretch.h"
#include "gameplay/scenery/background.h"
#include "gameplay/splatters/splatters.h"
#include "support/game_harness.h"
#include "support/playfield.h"
#include "ui/sprites/tiled_sprite.h"

namespace gulpo::test {
namespace {

using engine::Vec2;

class GameTest : public testing::Test {
protected:
    GameTest() { harness.WaitForMenu(); }

    Game& game() const { return harness.page().game(); }
    static int TimesPlayed(std::string_view sound) { return UiHarness::TimesPlayed(sound); }

    /// Lines and splatters stay.
    static void RetireContraptions() {
        for (Path* path : Core::paths->objects()) {
            path->SetObsolete();
        }
        for (ContraptionEnd* end : Core::contraptionEnds->objects()) {
            end->SetObsolete();
        }
    }

    void ClimbUnharmedTo(int score) {
        // The condition also does the work: on each poll it clears the way and checks the
        // background, so a gap at any height is noticed and not just one at the end.
        const auto isReached = [this, score] {
            RetireContraptions();
            ExpectBackgroundCoversScreen();
            return stats.scoreGame >= score;
        };
        harness.WaitUntil("the score", isReached, 60);
    }

    static void ExpectBackgroundCoversScreen() {
        // Goes up the pieces in order. Each must begin no higher than the part covered so far,
        // give or take rounding, and the last must reach the top of the screen.
        float covered = Core::bottomVisibleY;
        for (const auto& child : Background::instance().children()) {
            const auto& image = static_cast<const TiledSprite&>(*child);
            ASSERT_LE(image.y(), covered + 0.01f);
            covered = image.y() + image.height() * static_cast<float>(image.tilesY());
        }
        ASSERT_GE(covered, Core::topVisibleY);
    }

    static std::string NewestBackground() {
        // New pieces are added at the end, so the last child is the highest one.
        return static_cast<const engine::Sprite&>(*Background::instance().children().back()).element().name;
    }

    void StartOnEmptyTrack() {
        harness.StartRun();
        Core::RemoveAllGizmos();
        // Claims that the track is already built up to a far height, so no contraption appears
        // during the test.
        ContraptionsManager::instance().SetCurrentY(1e6f);
    }

    /// A track that is already where the finger will next be tested, less `fingerOffset`.
    static Path& PegAtFinger(Vec2 fingerOffset = {}) { return Playfield::Peg(Core::touchPos - fingerOffset); }

    /// Updates the game alone, without its page, which lets a test play the modes that dialogs start.
    void PlayByHandUntil(const std::function<bool()>& done) const {
        // The finger has to count as down, or the run would end by letting go.
        Core::touched = true;
        Core::touchPosScreen = {0, 0};
        for (int frame = 0; !done(); ++frame) {
            // A limit on the frames, so a condition that is not met fails the test instead of
            // hanging it.
            ASSERT_LT(frame, 3600);
            RetireContraptions();
            game().Update(Core::time);
        }
    }

    /// Wider than the playfield, so that screen points and world units differ.
    GameHarness harness{
        ReturningPlayer([] { Stats::instance().scoreRecord = 40; }, {.pixelWidth = 720, .pixelHeight = 1280})};
    // Declared after the harness, so the reference is taken once the harness has been set up.
    Stats& stats = Stats::instance();
};

TEST_F(GameTest, AClimbScoresByHeightAndPassesLinesOverAGaplessBackground) {
    harness.StartRun();
    EXPECT_EQ(NewestBackground(), "Background_0");
    ClimbUnharmedTo(39);
    // One point is 20 units of height: 39 * 20 = 780. The score is still one short of the record
    // line at 40.
    EXPECT_NEAR(Core::touchPos.y, 780, 12);
    EXPECT_EQ(TimesPlayed("Record_Marker_Hit"), 0);
    ClimbUnharmedTo(99);
    EXPECT_EQ(TimesPlayed("Record_Marker_Hit"), 1);
    EXPECT_EQ(TimesPlayed("Level_Marker_Hit"), 0);
    EXPECT_EQ(NewestBackground(), "Background_1");

    ClimbUnharmedTo(230);
    // The lines at 100 and 200 have been passed.
    EXPECT_EQ(TimesPlayed("Level_Marker_Hit"), 2);
    // Pieces that have left the screen are removed, so the background does not grow with the
    // climb.
    EXPECT_EQ(Background::instance().children().size(), 1);
    ASSERT_EQ(Core::levelEnds->objects().size(), 1);
    // The next line waits at 300 points, which is 300 * 20 units.
    EXPECT_EQ(Core::levelEnds->objects().front()->y(), 6000);

    const int score = stats.scoreGame;
    // The score follows the greatest height reached, so a lower finger must not reduce it.
    harness.Move(GameHarness::THUMB - Vec2(0, 150));
    harness.Step(5);
    EXPECT_EQ(stats.scoreGame, score) << "backing off loses nothing";
}

TEST_F(GameTest, EachMonsterSparesAFingerJustOutsideItsShapeAndBitesOneJustInside) {
    // A point on the outline of a monster, measured from the monster's own origin.
    struct Edge {
        GizmoTypes kind;
        Vec2 point;
    };
    for (const Edge& edge : {Edge{GizmoTypes::Block, {22.4f, 22.4f}},
                             {GizmoTypes::Saw, {0, -30.6f}},
                             {GizmoTypes::Blade, {112, 11}},
                             {GizmoTypes::Blade, {-11, 0}},
                             {GizmoTypes::Follower, {0, -22.4f}},
                             {GizmoTypes::Dropper, {-20.8f, 20.8f}},
                             {GizmoTypes::Blowfish, {67.6f, 0}},
                             {GizmoTypes::Stretch, {0, -24}},
                             {GizmoTypes::Grower, {0, 22.4f}}}) {
        SCOPED_TRACE(NameOf(edge.kind));
        StartOnEmptyTrack();
        // The count runs on over all rows, so it is compared with its value before this one.
        const int bites = stats.gameOverBitten;
        // Moves the finger from just outside to just inside. For the saw, 30.6 becomes about 31.2
        // and then 30.0 units from its centre.
        for (const float reach : {1.02f, 0.98f}) {
            // In the second round this also proves that the first, outside position did not bite.
            ASSERT_TRUE(game().isPlaying());
            Core::RemoveAllGizmos();
            Path& peg = PegAtFinger(edge.point * reach);
            Core::AddGizmo(peg, edge.kind)->SetPosition(0, 0);
            // A second monster in the same place, to show that two hits in one frame are counted
            // as one.
            Core::AddGizmo(peg, edge.kind)->SetPosition(0, 0);
            harness.Step();
        }
        EXPECT_TRUE(game().gameOverByHit());
        EXPECT_EQ(stats.gameOverBitten, bites + 1) << "two monsters in one frame are one bite";
        harness.Release();
        harness.WaitForMenu();
    }
}

TEST_F(GameTest, AFingerCollectsADiamondOnceWakesADropperAndDrawsOutAStretcher) {
    StartOnEmptyTrack();
    // AddDiamond gives null without a budget, and its result is dereferenced in the next line.
    Core::diamondsNeeded = 1;
    // The peg lies 40 units above the finger, and the climb carries the finger into it.
    const Diamond& diamond = *Core::AddDiamond(PegAtFinger({0, -40}), 0);
    const Dropper& dropper = Core::AddDropper(PegAtFinger({10, -300}), 0);
    const Stretch& stretch = Core::AddStretch(PegAtFinger({-200, 0}), 0);
    harness.Step(30);

    EXPECT_TRUE(game().isPlaying());
    EXPECT_FALSE(diamond.isVisible());
    // Many frames pass after the touch, yet the diamond is counted once.
    EXPECT_EQ(stats.diamondsCollectedGame, 1);
    EXPECT_EQ(dropper.dropState(), DropStates::Dropping);
    EXPECT_FLOAT_EQ(stretch.bodyHeight(), 144);
}

TEST_F(GameTest, AnEarlyBiteLeavesBloodAndAWarningForTheNextRun) {
    StartOnEmptyTrack();
    // Placed ahead of the finger, so the bite comes from the climb a little later.
    Core::AddSaw(PegAtFinger({0, -100}), 0);
    harness.WaitUntil("the bite", [&] { return game().state() == GameStates::Game_Over; });
    EXPECT_EQ(harness.services().device().vibrations, 1);
    // The type is read from the splatter itself because the test does not fix which one appears.
    const std::string blood = "Splatter" + std::to_string(Splatters::instance().splatters.front().type);
    EXPECT_TRUE(GameHarness::ShowsSprite(blood));

    harness.Release();
    harness.WaitForMenu();
    // Blood is hidden in the menu but kept, and it shows again at the same time as the warning in
    // the next run.
    EXPECT_FALSE(GameHarness::ShowsSprite(blood));
    harness.StartRun();
    EXPECT_TRUE(GameHarness::ShowsSprite(blood));
    EXPECT_TRUE(GameHarness::ShowsSprite("Warning_No_Touch"));
}

TEST_F(GameTest, LettingGoEndsTheRunAndEverythingReturnsToItsPool) {
    harness.StartRun();
    harness.StepSeconds(1);
    harness.LetGo();
    EXPECT_FALSE(game().gameOverByHit());
    EXPECT_FALSE(game().cleared());
    EXPECT_EQ(TimesPlayed("Release"), 1);
    harness.WaitForMenu();

    EXPECT_TRUE(Core::activeGizmos.empty());
    // Adds up the live objects of all pools given, so one object left in any of them makes the
    // total differ from zero.
    const auto handedOut = [](const auto&... pools) { return (pools->objects().size() + ...); };
    EXPECT_EQ(handedOut(Core::paths, Core::shadows, Core::blocks, Core::saws, Core::blades, Core::followers,
                        Core::droppers, Core::growers, Core::blowfish, Core::stretch, Core::diamonds,
                        Core::modifierFloats, Core::modifierMovePoints, Core::contraptionEnds, Core::levelEnds,
                        Core::scoreMarkers),
              0u);
    // Counts what can still be seen in the layers of the stage, which catches a node that went
    // back to its pool but stayed visible.
    std::size_t leftOnStage = 0;
    for (const auto& layer : GulpoMain::stageGame->children()) {
        const auto& nodes = static_cast<const engine::Container&>(*layer).children();
        leftOnStage += std::ranges::count_if(nodes, &engine::Node::isVisible);
    }
    EXPECT_EQ(leftOnStage, 1) << "only the player stays";

    harness.StartRun();
    // The warning depends on how the last run ended: this one was let go, not bitten.
    EXPECT_TRUE(GameHarness::ShowsSprite("Warning_Dont_Let_Go"));
}

TEST_F(GameTest, AChallengeIsClearedAtItsFinishLineAndTheViewCoastsToAStop) {
    // Set before the start, because StartNewGame is told the mode but not which challenge to play.
    Core::activeChallenge = ChallengesData::instance().GetChallengeInfo("EASY", "2");
    game().StartNewGame(GameModes::Challenge);
    EXPECT_EQ(Core::activeChallenge->attemptCount, 1);
    EXPECT_EQ(NewestBackground(), "Background_12");

    // A cleared run ends in the same state as a lost one, so the flags below have to tell them
    // apart.
    PlayByHandUntil([&] { return game().state() == GameStates::Game_Over; });
    EXPECT_TRUE(game().cleared());
    EXPECT_FALSE(game().gameOverByHit());
    // A unit of length is worth two points, or 40 units of height, the size of a cell.
    EXPECT_EQ(stats.scoreGame, 2 * Core::activeChallenge->length);

    const float finish = Core::bottomVisibleY;
    // After the finish, time for the monsters slows down towards zero. The view must move on
    // between 40 and 160 units while it does, neither stopping dead nor running away.
    PlayByHandUntil([] { return Core::monsterTime < 1e-4f; });
    EXPECT_NEAR(Core::bottomVisibleY - finish, 100, 60);
}

TEST_F(GameTest, ADailyRunCountsAnAttemptAndTakesItsBackgroundsFromTheDate) {
    Core::currentDailyChallange = DailyChallangeMananger::instance().GetTodaysChallengeData();
    game().StartNewGame(GameModes::Daily);
    EXPECT_EQ(Core::currentDailyChallange->attempts, 1);
    // Year, month and day are added up to 2033 to choose the first background, so all runs of one
    // date begin alike.
    EXPECT_EQ(NewestBackground(), "Background_3") << "2025 + 3 + 5";

    PlayByHandUntil([&] { return stats.scoreGame > 100; });
    // Past 100 points the next background in the row follows.
    EXPECT_EQ(NewestBackground(), "Background_4");
    // The first score above 100 is 101, which is a height of 2020 units. With the scale applied
    // twice and divided by 5000 that makes about 0.51, and the tolerance allows for roughly two
    // points more.
    EXPECT_NEAR(Core::difficulty, 2020 * 1.125 * 1.125 / 5000, 0.01);
}

} // namespace
} // namespace gulpo::test

/*
 * Checks how progress towards achievements is computed, posted to the games service, announced in
 * the message bar, stored and loaded. Check() derives values from the game's records, while
 * UpdateAchievement() sets a single one directly. Both feed the reported percentages from which
 * CalcCompletion() takes the average over all achievements. The fixture sets up the service, the
 * two stages and the trail and challenge data before it loads the achievements.
 */
#include <gmock/gmock.h>

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/app/gulpo_main.h"
#include "core/records/saved_data.h"
#include "core/records/stats.h"
#include "gameplay/trails/trail_data.h"
#include "platform/scene/scene.h"
#include "screens/hud/message_bar.h"
#include "services/achievements/local_achievements.h"
#include "services/scores/games_catalogue.h"
#include "support/scripted_online.h"
#include "support/ui_harness.h"
#include "ui/dialogs/dialog.h"

namespace gulpo::test {
namespace {

using enum Achievements;
using testing::ElementsAre;
using testing::Pair;

class LocalAchievementsTest : public testing::Test {
protected:
    LocalAchievementsTest() {
        engine::Singleton<engine::GamesService>::Set(service);
        GulpoMain::stageGui = &engine::Scene::instance().AddStage("gui");
        GulpoMain::stageTransition = &engine::Scene::instance().AddStage("transition");
        TrailData::instance().Load();
        ChallengesData::Load();
        achievements.Load();
    }

    float PercentageOf(Achievements id) const { return achievements.GetAchievement(id).percentageReported; }
    static int MessageCount() { return MessageBar::instance().GetQueueLength(); }

    UiHarness ui;
    std::shared_ptr<ScriptedGamesService> service = std::make_shared<ScriptedGamesService>();
    LocalAchievements& achievements = LocalAchievements::instance();
};

TEST_F(LocalAchievementsTest, EachStepIsPostedOnceAndEachCompletionAnnounced) {
    // Gets anything a fresh game already fulfils out of the way, so that the list below holds only
    // the effects of the medal.
    achievements.Check(false);
    service->postedProgress.clear();

    Stats::instance().medalsCollected[Ranks::Bronze] = 1;
    achievements.Check(false);
    // Loading between two checks shows that the reported percentages are stored: the second check
    // posts nothing again.
    achievements.Load();
    achievements.Check(false);
    EXPECT_THAT(service->postedProgress, ElementsAre(Pair(GetAchievementId(Gulpo_Bronze_start), 100),
                                                     Pair(GetAchievementId(Gulpo_Bronze_100), 1)));
    EXPECT_EQ(MessageCount(), 1);

    // Of the two entries posted so far, only the one at 100 is sent again, which makes three. No
    // second message is queued for it.
    achievements.Check(true);
    EXPECT_EQ(service->postedProgress.size(), 3) << "forcing repeats only what is complete";
    EXPECT_EQ(MessageCount(), 1);

    // Going back to 0 makes the achievement incomplete, so reaching it again is announced again.
    // One medal is enough for it, so a value of 7 is cut off at 100 percent.
    achievements.UpdateAchievement(Gulpo_Bronze_start, 0, false);
    achievements.UpdateAchievement(Gulpo_Bronze_start, 7, false);
    EXPECT_EQ(PercentageOf(Gulpo_Bronze_start), 100);
    EXPECT_EQ(MessageCount(), 2);
}

TEST_F(LocalAchievementsTest, EachAchievementFollowsItsOwnRecord) {
    Stats& stats = Stats::instance();
    stats.gamesPlayed = 1;
    // Neighbouring records get different values, so a mix-up between two of them shows in the
    // percentages. One medal was worth 1 percent above, so 11 to 14 medals give 11 to 14 percent.
    stats.medalsCollected = {11, 12, 13, 14};
    stats.gameOverBitten = 15;
    stats.medalStreakRecord = 3;
    stats.medalStreaksRecords = {9, 9, 1, 2};
    stats.increasingRankStreakRecord = 3;
    stats.scoreRecord = 600;
    stats.diamondsCollectedTotal = 70;
    stats.scoreTotal = 2500;
    DailyChallangeMananger::instance().dailyChallengesStreakRecord = 7;
    TrailData::instance().UnlockAllTrails();
    achievements.Check(false);

    // Listed in the order of the enum. Gulpo_Pro, for example, has index 14 and needs 1500, so a
    // record of 600 gives 40.
    const std::array<float, NR_OF_ACHIEVEMENTS> expected{20, 100, 100, 100, 100, 11,   12,  13, 14, 15, 25,  50, 66.67f,
                                                         75, 40,  30,  70,  7,   0.7f, 100, 0,  0,  0,  100, 1};
    for (int index = 0; index < NR_OF_ACHIEVEMENTS; ++index) {
        const auto id = static_cast<Achievements>(index);
        // The tolerance is needed because two thirds is written as 66.67.
        EXPECT_NEAR(PercentageOf(id), expected[index], 0.01) << NameOf(id);
        EXPECT_NE(LocalAchievements::GetAchievementText(id), "UNKNOWN_TEXT_KEY") << NameOf(id);
    }
}

TEST_F(LocalAchievementsTest, CompletionIsAHundredOnlyWhenEverythingIs) {
    for (int index = 0; index < NR_OF_ACHIEVEMENTS; ++index) {
        // A million is beyond each target, so every achievement ends at 100 percent.
        achievements.UpdateAchievement(static_cast<Achievements>(index), 1'000'000, false);
    }
    EXPECT_EQ(achievements.CalcCompletion(), 100);
    achievements.UpdateAchievement(Gulpo_Hundred_bites, 99, false);
    // The average is (24 * 100 + 99) / 25 = 99.96, which ordinary rounding to one decimal would
    // turn into 100. It must stay below that while anything is unfinished, hence 99.9.
    EXPECT_EQ(achievements.CalcCompletion(), 99.9f);

    achievements.AddAchievement(Gulpo_Hundred_bites, 0);
    achievements.UpdateAchievement(Gulpo_Hundred_bites, 0, false);
    // With nothing from this one, the other 24 of 25 give 2400 / 25 = 96.
    EXPECT_FLOAT_EQ(achievements.CalcCompletion(), 96);
}

TEST_F(LocalAchievementsTest, AStoredRecordGetsCurrentTargetsAndAnUnusableOneStartsOver) {
    // The stored target of 1 is out of date on purpose. Loading must replace it with the current
    // 1500 and keep the progress: 50 percent of one achievement in 25 is a completion of 2.
    const std::string pro = R"({"achievementId":14,"valueCurrent":750,"valueNeeded":1,"percentageReported":50})";
    SavedData::Save("[" + pro + "]", "Achievements");
    achievements.Load();
    EXPECT_EQ(achievements.GetAchievement(Gulpo_Pro).valueNeeded, 1500);
    EXPECT_FLOAT_EQ(achievements.CalcCompletion(), 2);

    // An empty entry, an id just past the last index of 24, and the same id twice. Each of them
    // spoils the whole list, so even the good first entry is dropped and a line is logged.
    for (const std::string& other : {std::string("null"), std::string(R"({"achievementId":25})"), pro}) {
        const std::size_t logLength = ui.log().size();
        SavedData::Save(std::string("[").append(pro).append(",").append(other).append("]"), "Achievements");
        achievements.Load();
        EXPECT_EQ(achievements.CalcCompletion(), 0) << other;
        EXPECT_GT(ui.log().size(), logLength) << other;
    }
}

TEST_F(LocalAchievementsTest, AWonTrailIsOfferedWhileItIsLocked) {
    // Asks for the offer and returns the topmost node of the gui stage if it is a dialog,
    // otherwise null.
    const auto offer = [this] {
        achievements.CheckForFreeGiftForAchievement(Gulpo_7_day_streak, "FREE_TRAIL_7_DAY_STREAK");
        const auto& nodes = GulpoMain::stageGui->children();
        return nodes.empty() ? nullptr : std::dynamic_pointer_cast<Dialog>(nodes.back());
    };
    EXPECT_FALSE(offer());

    achievements.UpdateAchievement(Gulpo_7_day_streak, 7, false);
    const auto dialog = offer();
    ASSERT_TRUE(dialog);
    ui.StepSeconds(1);
    dialog->Hide(DialogAnimations::SlideDown);
    // Waits until the dialog has let go of its container, so that the last offer() cannot mistake
    // the old dialog for a new one.
    ASSERT_TRUE(ui.StepUntil([&] { return !dialog->container(); }));

    // The achievement is still complete here, so only the unlocked trail can hold the offer back.
    TrailData::instance().GetTrailInfoForAchievement(Gulpo_7_day_streak)->unlocked = true;
    EXPECT_FALSE(offer());
}

} // namespace
} // namespace gulpo::test

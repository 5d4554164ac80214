/*
 * Checks how leaderboards are loaded, merged and queried, and when the player is asked to sign in,
 * by answering a scripted games service by hand. A launch in the fixture gives the manager a new
 * service, whose requests are then answered in whatever order a test picks. LoadMonday takes one
 * board through all of its stages, while Loads just tells whether a load was let through. The last
 * test does without the script and follows a score through the desktop's own service.
 */
#include <algorithm>
#include <array>

#include <gmock/gmock.h>

#include "platform/runtime/process_state.h"
#include "services/scores/games_catalogue.h"
#include "services/scores/scores_and_achievements_manager.h"
#include "support/scripted_online.h"
#include "support/sheet_helpers.h"

namespace gulpo::test {
namespace {

using enum Leaderboards;
using enum LeaderboardTimeScopes;
using testing::ElementsAre;
using testing::Pair;
using Rows = std::vector<engine::ScoreRow>;

std::string Aliases(const std::vector<Score>& rows) {
    std::string aliases;
    for (const Score& row : rows) {
        aliases += (aliases.empty() ? "" : " ") + row.alias;
    }
    return aliases;
}

ScoresAndAchievementsManager& Scores() {
    return ScoresAndAchievementsManager::instance();
}

class ScoresManager : public testing::Test {
protected:
    ScoresManager() { Launch(); }

    void Launch() {
        engine.Relaunch();
        // A new service for each launch, so that its request numbers start at 0 again, which
        // LoadMonday relies on.
        service = std::make_shared<ScriptedGamesService>();
        engine::Singleton<engine::GamesService>::Set(service);
        Scores().Start();
    }

    /// Whether the load was accepted. It is answered with no rows.
    bool Loads(Leaderboards board, bool force = false) {
        // Requests from here on belong to this load. A refused load adds none, so the count alone
        // tells whether it was accepted. The loop reads the size anew each time and so also
        // answers a request that an answer has led to.
        const std::size_t first = service->scoreRequests.size();
        Scores().LoadScores(board, AllTime, force);
        for (std::size_t request = first; request < service->scoreRequests.size(); ++request) {
            service->AnswerScores(request, {});
        }
        return service->scoreRequests.size() > first;
    }

    /// Monday's board, with the friends', the public and the player-centred answer in that order.
    void LoadMonday(const std::array<Rows, 3>& answers, const std::array<int, 3>& order) {
        service->AnswerSignIn(true);
        Scores().LoadScores(Monday, Daily, false);
        // The number is both the position in the answers and that of the request: 0 for the
        // friends, 1 for the public board and 2 for the rows around the player.
        for (const int request : order) {
            service->AnswerScores(request, answers[request]);
        }
        // The names are answered last request first. The state is checked before each answer, so
        // the load must not count as done while a single name request is still open. The decrement
        // sits in the condition, which lets the unsigned index reach 0 without wrapping inside the
        // body.
        for (std::size_t request = service->userRequests.size(); request-- > 0;) {
            Scores().CheckForFinished();
            EXPECT_EQ(Scores().scoreLoadState(), ScoreLoadStates::GlobalScores);
            service->AnswerUsers(request, {{"a", "Ann"}, {"b", "Bo"}});
        }
        Scores().CheckForFinished();
        EXPECT_EQ(Scores().scoreLoadState(), ScoreLoadStates::Done);
    }

    HeadlessEngine engine;
    std::shared_ptr<ScriptedGamesService> service;
};

TEST_F(ScoresManager, ALoadComesOutTheSameInEveryOrderOfAnswers) {
    const Rows friends{{"a", 1, 90}, {"me", 2, 50}};
    const Rows topWithMe{{"a", 1, 90}, {"me", 2, 50}, {"b", 3, 40}};
    const Rows topWithoutMe{{"a", 1, 90}, {"ghost", 2, 80}};
    const Rows aroundMe{{"b", 499, 51}, {"me", 500, 50}};

    // Must start sorted, because next_permutation reports the end when it comes back to the sorted
    // order. From 0, 1, 2 it gives all six orders.
    std::array order{0, 1, 2};
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        Launch();
        LoadMonday({friends, topWithMe, topWithMe}, order);
        EXPECT_EQ(Aliases(Scores().GetFriendScores(Monday)), "Ann Me");
        EXPECT_EQ(Aliases(Scores().GetGlobalScores(Monday)), "Ann Me Bo");

        Launch();
        // The top rows lack the player, who is added from the rows around them. The neighbour at
        // 499 stays out of the list, and "ghost", for whom no name is ever given, appears as
        // Unknown.
        LoadMonday({friends, topWithoutMe, aroundMe}, order);
        EXPECT_EQ(Aliases(Scores().GetGlobalScores(Monday)), "Ann Unknown Me");
        EXPECT_EQ(Scores().GetFriendRank(Monday), 2);
        EXPECT_EQ(Scores().GetGlobalRank(Monday), 500);
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(ScoresManager, QueriesNeverTakeThePlayerForARival) {
    const Rows top{{"b", 4, 95}, {"a", 5, 90}, {"me", 6, 50}};
    LoadMonday({Rows{{"a", 1, 90}, {"me", 2, 50}}, top, top}, {0, 1, 2});
    EXPECT_EQ(Scores().localPlayerId(), "me");
    EXPECT_FALSE(Scores().connected());

    // The player's own 50 is the one score between 0 and 89, so nothing is found.
    EXPECT_EQ(Scores().GetScoreInRange(Monday, 0, 89), nullptr);
    EXPECT_EQ(Scores().GetScoreInRange(Monday, 0, 100)->alias, "Ann");
    // Ann's 90 is passed over when the range begins at 90, which leaves Bo's 95.
    EXPECT_EQ(Scores().GetScoreInRange(Monday, 90, 95)->alias, "Bo");
    EXPECT_EQ(Scores().GetFriendScore(Monday, 50), nullptr);
    EXPECT_EQ(Scores().GetFriendScore(Monday, 90)->alias, "Ann");
    // The last argument is a rank and not an index: the three rows hold ranks 4 to 6, so 5 is Ann,
    // while 3 and 7 lie just outside.
    EXPECT_EQ(Scores().GetScore(Monday, LeaderboardPlayerScopes::Global, 5)->alias, "Ann");
    EXPECT_EQ(Scores().GetScore(Monday, LeaderboardPlayerScopes::Global, 3), nullptr);
    EXPECT_EQ(Scores().GetScore(Monday, LeaderboardPlayerScopes::Global, 7), nullptr);
}

TEST_F(ScoresManager, LoadsAreRefusedWhenSignedOutTooSoonOrBusy) {
    EXPECT_FALSE(Loads(Best_Score));
    service->AnswerSignIn(true);
    EXPECT_TRUE(Loads(Best_Score));
    EXPECT_TRUE(Loads(Friday));

    // Friday's board is refused at 59 seconds and accepted at 61. The best scores wait longer: 59
    // + 2 + 118 = 179 seconds is too soon, and 181 is enough. A forced load skips the wait.
    engine.StepSeconds(59);
    EXPECT_FALSE(Loads(Friday));
    engine.StepSeconds(2);
    EXPECT_TRUE(Loads(Friday));
    engine.StepSeconds(118);
    EXPECT_FALSE(Loads(Best_Score));
    engine.StepSeconds(2);
    EXPECT_TRUE(Loads(Best_Score));
    EXPECT_TRUE(Loads(Best_Score, true));

    EXPECT_FALSE(Loads(static_cast<Leaderboards>(99)));
    EXPECT_EQ(Scores().scoreLoadState(), ScoreLoadStates::Error);

    // Left unanswered on purpose, so that the manager is busy. Force overrides the wait but not a
    // load under way.
    Scores().LoadScores(Monday, Daily, false);
    EXPECT_FALSE(Loads(Tuesday, true));
    EXPECT_EQ(Scores().scoreLoadState(), ScoreLoadStates::GlobalScores);
}

TEST_F(ScoresManager, ADeclinedSignInIsNotRepeatedUntilAScreenSucceeds) {
    service->AnswerSignIn(false);
    Launch();
    EXPECT_TRUE(service->waitingSignIns.empty());
    Scores().ReportScore(10, Best_Score);
    Scores().ReportAchievement(Achievements::Gulpo_Pro, 140);
    EXPECT_TRUE(service->postedScores.empty());
    // Progress is posted even while signed out, and 140 is cut down to 100, whereas the score
    // above is held back.
    EXPECT_THAT(service->postedProgress, ElementsAre(Pair(GetAchievementId(Achievements::Gulpo_Pro), 100)));

    Scores().ShowAchievements();
    service->AnswerSignIn(false);
    EXPECT_EQ(service->achievementsShown, 0);
    // Asking for a screen brings up the sign-in again despite the earlier refusal. Accepting it
    // shows the board and also restores the sign-in at launch, until the player signs out.
    Scores().ShowLeaderboard(Sunday, Weekly);
    service->AnswerSignIn(true);
    EXPECT_THAT(service->shownBoards, ElementsAre(Pair(GetLeaderboardId(Sunday), engine::ScoreSpan::ThisWeek)));

    Launch();
    EXPECT_EQ(service->waitingSignIns.size(), 1);
    Scores().SignOut();
    Launch();
    EXPECT_TRUE(service->waitingSignIns.empty());
}

TEST(ScoresOnTheDesktop, AReportedScoreIsOnTheLeaderboardAtTheNextLaunch) {
    HeadlessEngine engine;
    Scores().Start();
    engine.Step();
    Scores().ReportScore(1234, Wednesday);

    engine.Relaunch();
    Scores().Start();
    Scores().ShowLeaderboard(Wednesday, AllTime);
    SettleSheets(engine);
    for (const char* text : {"Daily Special: Wednesday", "Player", "1,234"}) {
        EXPECT_TRUE(FindText(text)) << text;
    }
}

} // namespace
} // namespace gulpo::test

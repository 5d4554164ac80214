/*
 * Checks a games service that keeps its boards in a local folder: scores by span, ranks among
 * accounts, profiles and the views given to the screens. SignInAs replaces the service with a new
 * one on the same folder, so what was posted before must come back from there. Answers arrive with
 * the next step of the game and not within the call, which is why the helpers step before they
 * look at a result.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/online/local_games_service.h"
#include "platform/runtime/process_state.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using engine::ScoreSpan;
using testing::ElementsAre;

constexpr double DAY = 24 * 3600;

struct RecordedScreens final : engine::GamesScreens {
    // A single board replaces the whole list, so a test sees only what was shown last.
    void ShowBoard(engine::BoardView board) override { boards = {std::move(board)}; }
    void ShowAllBoards(std::vector<engine::BoardView> all) override { boards = std::move(all); }
    void ShowAchievements(std::vector<engine::AchievementView> all) override { achievements = std::move(all); }

    std::vector<engine::BoardView> boards;
    std::vector<engine::AchievementView> achievements;
};

class LocalGamesServiceTest : public testing::Test {
protected:
    /// Opens the same boards anew, as that player.
    void SignInAs(const std::string& name) {
        service.emplace(folder.path(), engine::UserProfile{"id-" + name, name});
        service->SignIn([](bool success) { EXPECT_TRUE(success); });
        // The sign-in must still be open here and is completed by the step below.
        EXPECT_FALSE(service->localUser().authenticated);
        game.Step();
        EXPECT_EQ(service->localUser().userName, name);
    }

    std::vector<std::string> Load(const engine::ScoreQuery& query) {
        // The optional tells a missing answer from an empty page, and value() throws if none came.
        std::optional<std::vector<std::string>> rows;
        service->LoadScores(query, [&rows](const engine::ScorePage& page) {
            rows.emplace();
            for (const auto& row : page.rows) {
                rows->push_back(fmt::format("{} {} {}", row.rank, row.userId, row.formattedValue));
            }
        });
        EXPECT_FALSE(rows) << "answered within the call";
        game.Step();
        return rows.value();
    }

    HeadlessEngine game;
    TempFolder folder;
    std::optional<engine::LocalGamesService> service;
};

TEST_F(LocalGamesServiceTest, EachSpanHoldsThePlayersBestOfItsDays) {
    SignInAs("ann");
    EXPECT_THAT(Load({.boardId = "best"}), ElementsAre());
    service->PostScore(3000, "best");
    game.services().AdvanceClock(DAY);
    service->PostScore(200, "best");
    // It is now day 7. The 3000 is seven days old and the 200 six, so the week still holds the 200
    // and no longer the 3000, while today's best is 10.
    game.services().AdvanceClock(6 * DAY);
    for (const int score : {5, 10, 7}) {
        service->PostScore(score, "best");
    }
    service->PostScore(9999, "other");

    SignInAs("ann");
    EXPECT_THAT(Load({.boardId = "best", .span = ScoreSpan::Today}), ElementsAre("1 id-ann 10"));
    EXPECT_THAT(Load({.boardId = "best", .span = ScoreSpan::ThisWeek}), ElementsAre("1 id-ann 200"));
    EXPECT_THAT(Load({.boardId = "best", .span = ScoreSpan::AllTime}), ElementsAre("1 id-ann 3,000"));
}

TEST_F(LocalGamesServiceTest, RanksAndNamesTheAccountsThatShareTheFolder) {
    for (const auto& [name, score] : {std::pair("ann", 20), {"bob", 30}, {"cy", 10}}) {
        SignInAs(name);
        service->PostScore(score, "best");
    }
    EXPECT_THAT(Load({.boardId = "best", .rowCount = 2}), ElementsAre("1 id-bob 30", "2 id-ann 20"));
    // The player is cy, who was the last to sign in and is last on the board, so the two rows end
    // with cy instead of leaving one empty.
    EXPECT_THAT(Load({.boardId = "best", .start = engine::ScoreStart::PlayerCentred, .rowCount = 2}),
                ElementsAre("2 id-ann 20", "3 id-cy 10"));

    std::vector<engine::UserProfile> profiles;
    service->LoadUsers({"nobody", "id-bob"}, [&profiles](const auto& loaded) { profiles = loaded; });
    game.Step();
    // The unknown id is left out and gets no empty profile.
    EXPECT_THAT(profiles, ElementsAre(testing::FieldsAre("id-bob", "bob")));
}

TEST_F(LocalGamesServiceTest, TheScreensGetCurrentTitlesAndTheBestProgress) {
    const auto screens = std::make_shared<RecordedScreens>();
    engine::Singleton<engine::GamesScreens>::Set(screens);
    std::string title = "Best";
    const auto currentTitle = [&title] { return title; };
    SignInAs("ann");
    service->Activate({.boards = {{"best", currentTitle}},
                       .achievements = {{"half", currentTitle}, {"over", currentTitle}, {"none", currentTitle}}});
    service->PostScore(42, "best");
    service->PostProgress("half", 50);
    service->PostProgress("half", 10);
    service->PostProgress("over", 250);
    // The title changes after Activate, so the board can show the new one only if it asks for it
    // when it opens.
    title = "Beste";

    service->ShowBoard("best", ScoreSpan::Today);
    ASSERT_EQ(screens->boards.size(), 1);
    EXPECT_EQ(screens->boards[0].title, "Beste");
    EXPECT_THAT(screens->boards[0].RowsOf(ScoreSpan::Today), ElementsAre(testing::FieldsAre(1, "ann", "42", true)));

    service->ShowAchievements();
    const auto at = [](double percent) { return testing::Field(&engine::AchievementView::percent, percent); };
    // The later 10 does not lower the 50, 250 is cut to 100, and what had no progress is listed at
    // 0.
    EXPECT_THAT(screens->achievements, ElementsAre(at(50), at(100), at(0)));
}

} // namespace
} // namespace gulpo::test

/*
 * Records what the game asks of the online services and plays back the answers that a test
 * chooses. Requests are stored with their callbacks, and nothing is called back until one of the
 * answering methods runs, which then calls the game directly on the test's stack.
 */
#include "support/scripted_online.h"

namespace gulpo::test {

void ScriptedGamesService::AnswerSignIn(bool success) {
    // Set before the callbacks run, so that they already see the new state of the user.
    user.authenticated = success;
    // The list is emptied before the first call. A callback that signs in again lands in the new
    // list and waits for the next answer.
    for (const auto& onDone : std::exchange(waitingSignIns, {})) {
        onDone(success);
    }
}

// The answers call a copy of the request, because a callback may add to the list that it came from.

void ScriptedGamesService::AnswerScores(std::size_t request, std::vector<engine::ScoreRow> rows) {
    // `at` throws for a request that has not arrived.
    const ScoreRequest answered = scoreRequests.at(request);
    const int count = static_cast<int>(rows.size());
    answered.onLoaded({.boardId = answered.query.boardId, .approximateCount = count, .rows = std::move(rows)});
}

void ScriptedGamesService::AnswerUsers(std::size_t request, const std::vector<engine::UserProfile>& profiles) {
    const UserRequest answered = userRequests.at(request);
    answered.onLoaded(profiles);
}

void ScriptedGamesService::PostScore(std::int64_t score, const std::string& boardId) {
    postedScores.emplace_back(boardId, score);
}

void ScriptedGamesService::PostProgress(const std::string& achievementId, double percent) {
    postedProgress.emplace_back(achievementId, percent);
}

void ScriptedGamesService::LoadScores(const engine::ScoreQuery& query,
                                      std::function<void(const engine::ScorePage&)> onLoaded) {
    scoreRequests.push_back({query, std::move(onLoaded)});
}

void ScriptedGamesService::LoadUsers(const std::vector<std::string>& userIds,
                                     std::function<void(const std::vector<engine::UserProfile>&)> onLoaded) {
    userRequests.push_back({userIds, std::move(onLoaded)});
}

void ScriptedGamesService::ShowBoard(const std::string& boardId, engine::ScoreSpan span) {
    shownBoards.emplace_back(boardId, span);
}

// Writes through the shared pointer, so the operation that the game holds changes in place. Before
// the first step it does nothing.
void ScriptedReview::Finish(engine::ReviewError error) {
    if (_step) {
        *_step = {.isDone = true, .error = error, .info = {"scripted"}};
    }
}

// A new step takes the place of the old one. An operation still unfinished then stays so, as
// `Finish` no longer reaches it.
std::shared_ptr<const engine::ReviewOperation> ScriptedReview::RequestReviewFlow() {
    ++requests;
    return _step = std::make_shared<engine::ReviewOperation>();
}

std::shared_ptr<const engine::ReviewOperation> ScriptedReview::LaunchReviewFlow(const engine::ReviewInfo& /*info*/) {
    ++launches;
    return _step = std::make_shared<engine::ReviewOperation>();
}

} // namespace gulpo::test

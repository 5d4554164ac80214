#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/online/ad_sdk.h"
#include "platform/online/games_service.h"
#include "platform/online/in_app_review.h"

namespace gulpo::test {

/// Holds every request until the test answers it, in any order or never. Requests are numbered as they arrive, per
/// kind, and stay in their lists once answered.
class ScriptedGamesService final : public engine::GamesService {
public:
    // Keeps the query beside its callback, so that a test can check what was asked before it
    // answers.
    struct ScoreRequest {
        engine::ScoreQuery query;
        std::function<void(const engine::ScorePage&)> onLoaded;
    };

    struct UserRequest {
        std::vector<std::string> userIds;
        std::function<void(const std::vector<engine::UserProfile>&)> onLoaded;
    };

    /// Answers every sign-in that is waiting.
    void AnswerSignIn(bool success);
    // `request` is the index in `scoreRequests`, from 0. Answering the same one twice calls its
    // callback twice.
    void AnswerScores(std::size_t request, std::vector<engine::ScoreRow> rows);
    void AnswerUsers(std::size_t request, const std::vector<engine::UserProfile>& profiles);

    void Activate(engine::GamesConfiguration given) override { configuration = std::move(given); }
    // Returns the public `user` itself, so a change that a test makes there shows at once.
    const engine::LocalUser& localUser() const override { return user; }
    void SignIn(std::function<void(bool)> onDone) override { waitingSignIns.push_back(std::move(onDone)); }
    void PostScore(std::int64_t score, const std::string& boardId) override;
    void PostProgress(const std::string& achievementId, double percent) override;
    void LoadScores(const engine::ScoreQuery& query, std::function<void(const engine::ScorePage&)> onLoaded) override;
    void LoadUsers(const std::vector<std::string>& userIds,
                   std::function<void(const std::vector<engine::UserProfile>&)> onLoaded) override;
    void ShowBoard(const std::string& boardId, engine::ScoreSpan span) override;
    void ShowAllBoards() override { ++allBoardsShown; }
    void ShowAchievements() override { ++achievementsShown; }

    engine::LocalUser user{.id = "me", .userName = "Me"};
    engine::GamesConfiguration configuration;

    // Unlike the two lists below, this one is emptied by an answer, so its size is the number of
    // sign-ins still open.
    std::vector<std::function<void(bool)>> waitingSignIns;
    // Nothing is taken out of these, which keeps an index valid for as long as the service lives.
    std::vector<ScoreRequest> scoreRequests;
    std::vector<UserRequest> userRequests;

    std::vector<std::pair<std::string, std::int64_t>> postedScores; // board and score
    std::vector<std::pair<std::string, double>> postedProgress;     // achievement and percentage
    std::vector<std::pair<std::string, engine::ScoreSpan>> shownBoards;
    int allBoardsShown = 0;
    int achievementsShown = 0;
};

/// Has whatever adverts the test says. The test emits the signals itself.
class ScriptedAdSdk final : public engine::AdSdk {
public:
    // Every start adds an entry, so starting twice shows as two keys.
    void Start(std::string_view applicationKey) override { startedWithKeys.emplace_back(applicationKey); }
    void OnApplicationPause(bool isPaused) override { paused = isPaused; }
    void HideBanner() override { ++bannersHidden; }
    bool isInterstitialReady() const override { return interstitialReady; }
    // Counts the call but leaves `interstitialReady` alone. The test sets that flag when the
    // advert is to have arrived.
    void LoadInterstitial() override { ++interstitialLoads; }
    bool isRewardedVideoAvailable() const override { return rewardedVideoAvailable; }
    // Does not use up the video: `rewardedVideoAvailable` stays as the test left it.
    void ShowRewardedVideo() override { ++rewardedVideosShown; }

    bool interstitialReady = false;
    bool rewardedVideoAvailable = false;

    std::vector<std::string> startedWithKeys;
    // Holds only the latest value. A pause followed by a resume leaves it false.
    bool paused = false;
    int bannersHidden = 0;
    int interstitialLoads = 0;
    int rewardedVideosShown = 0;
};

/// Each step of the review flow waits for `Finish`.
class ScriptedReview final : public engine::InAppReview {
public:
    /// Ends the step that was begun last.
    void Finish(engine::ReviewError error = engine::ReviewError::NoError);

    // The game gets a pointer to const and can only watch the operation, while `Finish` changes it
    // through `_step`.
    std::shared_ptr<const engine::ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const engine::ReviewOperation> LaunchReviewFlow(const engine::ReviewInfo& info) override;

    // Counts the steps begun, whether or not they were ever finished.
    int requests = 0;
    int launches = 0;

private:
    // Null until the first request. It is shared with the game, so the operation outlives its
    // replacement here if the game still holds it.
    std::shared_ptr<engine::ReviewOperation> _step;
};

} // namespace gulpo::test

#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/task.h"
#include "platform/storage/date_time.h"

namespace gulpo {

/// Counts launches, and runs the store's in-app review no sooner and no more often than its rules allow.
class AppReviewManager final : public engine::Component {
public:
    static constexpr int LAUNCHES_UNTIL_PROMPT = 0;
    static constexpr double MINUTES_UNTIL_FIRST_PROMPT = 3;
    static constexpr double HOURS_BETWEEN_PROMPTS = 24;

    /// The start scene's component; throws `engine::Error` when there is none.
    static AppReviewManager& Instance();

    /// A second one destroys itself.
    void Awake() override;

    void RequestInAppReview();
    bool CanPromptReview() const;
    void OpenStorePage() const;

private:
    void LoadLaunchMetrics();
    engine::Task RunReviewFlow();

    int _launchCount = 0; // before this one
    engine::DateTime _firstLaunchDateTime;
    engine::DateTime _lastPromptDateTime; // the first launch, until a prompt has been completed
};

} // namespace gulpo

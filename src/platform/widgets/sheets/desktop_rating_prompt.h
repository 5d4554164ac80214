#pragma once

#include "platform/online/rating_prompt.h"
#include "platform/runtime/trackable.h"

namespace engine {

/// Asks once the delay after the first launch is over, and again a day after each time that it was put off. Rating or
/// refusing ends that for good.
class DesktopRatingPrompt final : public RatingPrompt, public Trackable {
public:
    static constexpr double POSTPONE_HOURS = 24;

    void Init(RatingPromptSettings settings) override;
    void Show() override;
    void ForceShow() override;
    void ClearStatistics() override;
    bool hasRated() const override;

private:
    bool IsDue() const;

    RatingPromptSettings _settings;
    bool _isOpen = false;
};

} // namespace engine

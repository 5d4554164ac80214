#pragma once

#include <string>

namespace engine {

struct RatingPromptSettings {
    /// What the rate button opens.
    std::string storeUrl;

    /// Seconds from the first launch until the prompt may appear.
    double delayAfterInstall = 0;

    std::string title;
    std::string message;
    std::string rateButton;
    std::string rejectButton;
    std::string postponeButton;
};

/// Asks the player to rate the game, and keeps its own record of when it asked and what the answer was.
class RatingPrompt {
public:
    static RatingPrompt& instance();

    virtual ~RatingPrompt() = default;

    /// May be called again, and then only replaces the settings.
    virtual void Init(RatingPromptSettings settings) = 0;

    /// Shows the prompt if its conditions are met.
    virtual void Show() = 0;
    virtual void ForceShow() = 0;

    virtual void ClearStatistics() = 0;
    virtual bool hasRated() const = 0;
};

} // namespace engine

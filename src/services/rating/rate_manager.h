#pragma once

#include <string>

#include "platform/runtime/process_state.h"

namespace gulpo {

/// Sets up the rating prompt, which decides by its own rules when to appear.
class RateManager {
public:
    static RateManager& instance() { return engine::Singleton<RateManager>::Get(); }

    /// The entry object's hooks.
    void OnEnable() { InitRateBox(); }
    void Init() { InitRateBox(); }

    void InitRateBox();

    /// Unless forced, only when the prompt's conditions are met.
    void ShowRateDialog(bool force);

    /// Makes the prompt forget when it asked and what the answer was.
    void Reset();

    /// Asks for the store's in-app review.
    void OpenRateURL();

    bool IsRatingStillAnOption() const;

    /// The game's store page; empty until the prompt is set up.
    std::string rateUrl;
};

} // namespace gulpo

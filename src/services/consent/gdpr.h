#pragma once

#include "platform/runtime/task.h"

namespace gulpo {

/// Whether the consent rules apply to this player, and what the player answered. Both are kept for good.
class Gdpr {
public:
    Gdpr() = delete;

    /// Before the start scene loads. Asks the publisher's web service, unless an earlier launch did; any failure means
    /// that the rules apply.
    static void Initialize();
    static bool IsInitialized() { return _isInitialized; }

    /// Throws `engine::Error` until it is known.
    static bool IsGdprApplicable();
    static void SetIsGdprApplicable(bool applicable);

    static bool DidPromptForGdprConsent();

    /// The player's answer; without one, tracking is allowed only where the rules do not apply.
    static bool IsTrackingAllowed();
    static void SetIsTrackingAllowed(bool allowed);

    static bool IsConsentPromptRequired();

    /// Ends once the player has answered, or need not.
    static engine::Task WaitForConsent();

private:
    static engine::Task CheckApplicability();

    static bool _isInitialized;
};

} // namespace gulpo

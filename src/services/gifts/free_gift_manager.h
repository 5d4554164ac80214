#pragma once

#include <string>

#include "platform/runtime/process_state.h"
#include "platform/storage/date_time.h"

namespace gulpo {

class RecordFields;

enum class FreeGiftStates { ReadyForOpening, Waiting };

/// The timed gift of diamonds, which takes longer to come back each time. It runs on the cheat-resistant clock.
class FreeGiftManager {
public:
    static FreeGiftManager& instance() { return engine::Singleton<FreeGiftManager>::Get(); }

    /// Without a usable record, the first gift is ready.
    static void Load();
    static void Save();

    /// Saves the defaults.
    static void Reset();

    /// Makes the gift ready once its wait is over.
    void Update();

    /// The diamonds in the gift that is being opened; from the third gift on, each call draws anew.
    int GetGiftAmount() const;

    /// Counts the gift, starts the next wait and saves.
    void GiftOpened();
    void SetNextGiftTime();

    /// Never below 0.
    double GetSecondsUntilNextGift() const;

    /// Like "2:05:09".
    std::string GetTimeUntilNextGift() const;

    /// Whether a reminder of the wait is due; the nearer the gift, the more often it is.
    bool ShouldTimeBeDisplayed() const;

    /// Notes that the reminder was shown, and saves.
    void TimeDisplayed();

    /// This platform has no notifications.
    void AskForNotificationPermission() {}
    void SetupNotifications() {}
    void ClearNotifications() {}
    void ResetAppBadgeIcon() {}

    void Describe(RecordFields& fields);

    FreeGiftStates state = FreeGiftStates::ReadyForOpening;
    int nrOfGiftsClaimed = 0;
    engine::DateTime nextGiftTime;
    engine::DateTime lastTimeTheWaitTimeWasDisplayed{2001, 1, 1};
    bool currentGiftHasBeenOffered = false;
};

} // namespace gulpo

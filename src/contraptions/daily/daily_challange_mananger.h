#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "contraptions/daily/daily_challenge_data.h"

namespace gulpo {

/// The last week of daily challenges and the streak of days played, by the cheat-resistant clock. Days are shared,
/// since the one being played may outlive its place in the list.
class DailyChallangeMananger {
public:
    static DailyChallangeMananger& instance();

    /// Without a usable record, the manager is empty.
    static void Load();
    static void Save();

    /// Empties the manager, and saves.
    static void Reset();

    /// The first call of a day makes its entry, breaks the streak unless yesterday was played, and saves.
    std::shared_ptr<DailyChallengeData> GetTodaysChallengeData();

    /// Null when that calendar date has no entry.
    std::shared_ptr<DailyChallengeData> GetChallengeDataForDate(const engine::DateTime& date) const;

    bool WasPlayedOn(const engine::DateTime& date) const;

    /// Whether the entry is today's. The second also takes null, which is not.
    bool IsChallengeStillValid(const DailyChallengeData& challengeData) const;
    bool IsTodaysChallenge(const DailyChallengeData* challengeData) const;

    /// Drops the oldest day when more than a week is kept.
    void TrimChallenges();

    /// This platform schedules no reminders.
    void SetupNotifications() {}

    void Describe(RecordFields& fields);

    int dailyChallengesStreak = 0;
    int dailyChallengesStreakRecord = 0;

private:
    /// Oldest first; null until the first day is made.
    std::optional<std::vector<std::shared_ptr<DailyChallengeData>>> _challenges;
};

} // namespace gulpo

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/vocabulary/achievements.h"
#include "platform/runtime/process_state.h"

namespace gulpo {

class RecordFields;

/// The progress of one achievement.
struct LocalAchievement {
    /// 0..100; 0 for a target of 0.
    float CalcPercentage() const;
    bool IsCleared() const { return valueCurrent >= valueNeeded; }

    void Describe(RecordFields& fields);

    Achievements achievementId = Achievements::Gulpo_5_games;
    int valueCurrent = 0;
    int valueNeeded = 0;

    /// What the screens show, and what the games service was last told.
    float percentageReported = 0;
};

/// Keeps the achievements' progress on the device, announces each one that completes and mirrors every step to the
/// games service.
class LocalAchievements {
public:
    static LocalAchievements& instance() { return engine::Singleton<LocalAchievements>::Get(); }

    /// Needs the trails and the challenges loaded. Without a usable record, this is `Reset`.
    void Load();
    void Save() const;

    /// Forgets all progress, and saves.
    void Reset();

    /// Gives every achievement its current target, and saves.
    void Init();
    void AddAchievement(Achievements achievementId, int valueNeeded);

    /// Feeds every achievement its value from the player's records, and saves.
    void Check(bool forceReport);

    /// Reports a changed percentage; `forceReport` also reports a complete one again.
    void UpdateAchievement(Achievements achievementId, int newValue, bool forceReport);

    /// 0..100, and never rounded up to 100.
    float CalcCompletion() const;

    /// Valid until the next `Load` or `Reset`. Throws `engine::Error` for an id without a record.
    const LocalAchievement& GetAchievement(Achievements achievementId) const;

    /// The achievement's name in the game's language.
    static std::string GetAchievementText(Achievements achievementId);

    /// Opens the unlock dialog, with that text, if the achievement has won a trail that is still locked.
    void CheckForFreeGiftForAchievement(Achievements achievementId, std::string_view textManangerKey) const;

private:
    std::vector<LocalAchievement> _achievements;
};

} // namespace gulpo

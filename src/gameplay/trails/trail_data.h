#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vocabulary/achievements.h"
#include "gameplay/trails/trail_info.h"
#include "platform/runtime/process_state.h"

namespace gulpo {

/// The catalogue of trails, merged with the player's saved progress. Its entries stay where they are until the next
/// `Load` or `Reset`.
class TrailData {
public:
    static constexpr int FACEBOOK_PRICE = -1;     // not for sale; everybody owns it
    static constexpr int ACHIEVEMENT_PRICE = -2;  // won by an achievement
    static constexpr int RANDOM_TRAIL_PRICE = -3; // the trail selector's random choice

    static constexpr std::string_view DEFAULT_TRAIL = "Blue";

    static TrailData& instance() { return engine::Singleton<TrailData>::Get(); }

    /// A record that is missing or cannot be read is replaced by a fresh one.
    void Load();
    void Save() const;

    /// Forgets all progress, and saves.
    void Reset();

    /// Lists the catalogue's trails in its order, each with the progress that is known for it.
    void Init();
    void AddTrailInfo(std::string_view trailId, int price, std::optional<std::string> achievementId, bool unlockable);

    int GetTrailCount() const { return static_cast<int>(_trails.size()); }
    TrailInfo& GetTrailInfo(int idx) const;

    /// Throws `engine::Error` for an id that the catalogue does not have.
    TrailInfo& GetTrailInfo(std::string_view trailId) const;

    /// Null when no trail is won by that achievement.
    TrailInfo* GetTrailInfoForAchievement(Achievements achievementId) const;

    /// The trail selector's random choice, which is no part of the catalogue.
    static TrailInfo GetTrailInfoForRandomTrail();

    /// The id of the player's choice. A setting that names no trail of the catalogue becomes the default.
    const std::string& GetActiveTrail() const;

    /// What the gift box gives. `CountAffordableTrails` must be above 0.
    TrailInfo& GetRandomPrizeTrail() const;

    /// Prefers a trail that has not been used yet.
    TrailInfo& GetRandomUnlockedTrailInfo() const;

    int CountUnlockedTrails() const;

    /// Those that are still for sale, and those of them that the player has the diamonds for.
    int CountUnlockableTrails() const;
    int CountTrailsLeftToUnlock() const { return CountUnlockableTrails(); }
    int CountAffordableTrails() const;

    /// 10000 when nothing is left to buy.
    int FindLowestPriceForLockedTrail() const;

    /// Also saves.
    void UnlockAllTrails();

private:
    TrailInfo* Find(std::string_view trailId) const;

    /// Also holds the saved progress of trails that the catalogue no longer has.
    std::map<std::string, TrailInfo, std::less<>> _trailsById;
    std::vector<TrailInfo*> _trails;
};

} // namespace gulpo

/*
 * Merges the shipped catalogue with saved progress and answers which trails are owned, for sale or
 * affordable. The map owns the entries, and a list of pointers into it gives the catalogue order
 * that lookups, counts and draws go through. Load and Reset refill the map and then run Init,
 * which rebuilds that list. Changes made through a returned reference reach the record only with
 * the next Save.
 */
#include "gameplay/trails/trail_data.h"

#include <algorithm>

#include "core/math/shuffle_bag.h"
#include "core/records/record.h"
#include "core/records/require_unique.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "gameplay/trails/trail_catalogue.h"
#include "platform/runtime/error.h"
#include "platform/storage/prefs.h"

namespace gulpo {
namespace {

constexpr std::string_view KEY = "Trails";
// Also the ceiling of the price search: if the cheapest trail for sale cost 12000, the answer
// would still be 10000.
constexpr int PRICE_WHEN_SOLD_OUT = 10000;

bool IsUnlocked(const TrailInfo* trail) {
    return trail->unlocked;
}

bool IsForSale(const TrailInfo* trail) {
    return trail->unlockable && !trail->unlocked;
}

bool IsAffordable(const TrailInfo* trail) {
    // The sale check must stay, as the negative special prices would pass the comparison with any
    // balance. A price equal to the balance is affordable.
    return IsForSale(trail) && trail->price <= Stats::instance().diamondsBalance;
}

/// Null when no trail qualifies.
TrailInfo* DrawAmong(const std::vector<TrailInfo*>& trails, bool (*qualifies)(const TrailInfo*)) {
    // The bag is new on each call, so a draw knows nothing of earlier ones and may repeat them.
    ShuffleBag<TrailInfo*> bag;
    for (TrailInfo* trail : trails) {
        if (qualifies(trail)) {
            bag.Add(trail);
        }
    }
    return bag.Size() > 0 ? bag.Next() : nullptr;
}

void RequireUniqueIds(const std::vector<TrailInfo>& trails) {
    RequireUnique(trails, [](const TrailInfo& trail) { return trail.trailId; });
}

} // namespace

void TrailData::Load() {
    const auto saved = LoadRecord<std::vector<TrailInfo>>(KEY, RequireUniqueIds);
    if (!saved) {
        Reset();
        return;
    }
    // The pointers in the list dangle from here until Init rebuilds it, so nothing may look up a
    // trail in between.
    _trailsById.clear();
    for (const TrailInfo& trail : *saved) {
        _trailsById.emplace(trail.trailId, trail);
    }
    Init();
}

void TrailData::Save() const {
    std::vector<TrailInfo> record;
    record.reserve(_trails.size());
    for (const TrailInfo* trail : _trails) {
        record.push_back(*trail);
    }
    SaveRecord(KEY, record);
}

void TrailData::Reset() {
    _trailsById.clear();
    engine::Prefs::instance().DeleteKey(KEY);
    Init();
    // Comes after Init, because the lookup goes through the list that Init fills. Without it a new
    // player would own no trail but the free ones.
    GetTrailInfo(DEFAULT_TRAIL).unlocked = true;
    Save();
}

void TrailData::Init() {
    _trails.clear();
    for (const TrailInfo& entry : ReadTrailCatalogue()) {
        AddTrailInfo(entry.trailId, entry.price, entry.achievementId, entry.unlockable);
        if (entry.price == FACEBOOK_PRICE) {
            // Set on every Init, so a record that has such a trail locked does not keep it from
            // the player.
            _trails.back()->unlocked = true;
        }
    }
}

void TrailData::AddTrailInfo(std::string_view trailId, int price, std::optional<std::string> achievementId,
                             bool unlockable) {
    // Finds the saved entry or creates an empty one. Only the catalogue's fields are overwritten
    // below, so a new price takes effect while unlocked, used and record survive. Map entries do
    // not move when others are added, which keeps the stored pointers valid.
    TrailInfo& trail = _trailsById[std::string(trailId)];
    trail.trailId = trailId;
    trail.price = price;
    trail.achievementId = std::move(achievementId);
    trail.unlockable = unlockable;
    _trails.push_back(&trail);
}

TrailInfo* TrailData::Find(std::string_view trailId) const {
    const auto found = std::ranges::find(_trails, trailId, &TrailInfo::trailId);
    return found != _trails.end() ? *found : nullptr;
}

TrailInfo& TrailData::GetTrailInfo(int idx) const {
    // A negative index turns into a huge unsigned one, so it throws std::out_of_range just like
    // one past the end.
    return *_trails.at(idx);
}

TrailInfo& TrailData::GetTrailInfo(std::string_view trailId) const {
    TrailInfo* trail = Find(trailId);
    if (!trail) {
        throw engine::Error("The trail catalogue has no " + std::string(trailId));
    }
    return *trail;
}

TrailInfo* TrailData::GetTrailInfoForAchievement(Achievements achievementId) const {
    // A trail without an achievement holds an empty optional, which equals no name.
    const auto found = std::ranges::find_if(
        _trails, [name = NameOf(achievementId)](const TrailInfo* trail) { return trail->achievementId == name; });
    return found != _trails.end() ? *found : nullptr;
}

TrailInfo TrailData::GetTrailInfoForRandomTrail() {
    return {.trailId = "Random", .price = RANDOM_TRAIL_PRICE};
}

const std::string& TrailData::GetActiveTrail() const {
    std::optional<std::string>& activeTrail = Settings::instance().activeTrail;
    if (!activeTrail || !Find(*activeTrail)) {
        // Writes the default into the settings themselves, although the method is const, and
        // leaves saving them to others.
        activeTrail = DEFAULT_TRAIL;
    }
    return *activeTrail;
}

TrailInfo& TrailData::GetRandomPrizeTrail() const {
    // These two go first, in this order, whenever they are affordable; chance decides only among
    // the rest.
    for (const std::string_view showpiece : {"Music", "Purple"}) {
        if (TrailInfo* trail = Find(showpiece); trail && IsAffordable(trail)) {
            return *trail;
        }
    }
    TrailInfo* trail = DrawAmong(_trails, IsAffordable);
    if (!trail) {
        throw engine::Error("There is no affordable trail to give");
    }
    return *trail;
}

TrailInfo& TrailData::GetRandomUnlockedTrailInfo() const {
    // Takes the first unused trail in catalogue order, not a random one. Once all unlocked trails
    // have been used it draws among them, and with none unlocked it falls back to the catalogue's
    // first.
    const auto untried =
        std::ranges::find_if(_trails, [](const TrailInfo* trail) { return trail->unlocked && trail->used == 0; });
    TrailInfo* trail = untried != _trails.end() ? *untried : DrawAmong(_trails, IsUnlocked);
    return trail ? *trail : GetTrailInfo(0);
}

int TrailData::CountUnlockedTrails() const {
    return static_cast<int>(std::ranges::count_if(_trails, IsUnlocked));
}

int TrailData::CountUnlockableTrails() const {
    return static_cast<int>(std::ranges::count_if(_trails, IsForSale));
}

int TrailData::CountAffordableTrails() const {
    return static_cast<int>(std::ranges::count_if(_trails, IsAffordable));
}

int TrailData::FindLowestPriceForLockedTrail() const {
    int lowest = PRICE_WHEN_SOLD_OUT;
    for (const TrailInfo* trail : _trails) {
        if (IsForSale(trail)) {
            lowest = std::min(lowest, trail->price);
        }
    }
    return lowest;
}

void TrailData::UnlockAllTrails() {
    for (TrailInfo* trail : _trails) {
        trail->unlocked = true;
    }
    Save();
}

} // namespace gulpo

/*
 * Puts the saved records back one after the other, each through its owner's own `Reset`. The
 * argument decides about just two of them, the rating prompt's memory and the splatters; the
 * others are reset on every call.
 */
#include "services/records/reset_records.h"

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "gameplay/splatters/splatters.h"
#include "gameplay/trails/trail_data.h"
#include "services/achievements/local_achievements.h"
#include "services/gifts/free_gift_manager.h"
#include "services/rating/rate_manager.h"

namespace gulpo {

void ResetRecords(Spared spared) {
    // False for `SplattersAndRatingPrompt`, and then seven of the nine resets below run.
    const bool everything = spared == Spared::Nothing;
    if (everything) {
        RateManager::instance().Reset();
    }
    Stats::Reset();
    Settings::Reset();
    FreeGiftManager::Reset();
    DailyChallangeMananger::Reset();
    ChallengesData::Reset();
    TrailData::instance().Reset();
    if (everything) {
        Splatters::Reset();
    }
    LocalAchievements::instance().Reset();
}

} // namespace gulpo

/*
 * Fills the game-over menu step by step: a gift that is ready, a trail offer, a share offer, the
 * time of the next gift, then the social page. Each step sees what the earlier ones have added, so
 * their order decides who gets the room. What must be remembered between runs, such as the
 * countdown to a share offer, is kept in Stats.
 */
#include "screens/page/game_over_banners.h"

#include "core/math/qv_random.h"
#include "core/records/stats.h"
#include "gameplay/trails/trail_data.h"
#include "screens/menu/menu.h"
#include "services/gifts/free_gift_manager.h"
#include "services/sharing/social_manager.h"

namespace gulpo {
namespace {

constexpr int MAX_BANNERS = 2;
constexpr int DIAMONDS_BETWEEN_REMINDERS = 10;
constexpr int RUNS_BETWEEN_SOCIAL_BANNERS = 17;

bool HasRoom(const Menu& menu) {
    return menu.extraButtonCount() < MAX_BANNERS;
}

/// Or, now and then, how far off the cheapest one is.
void OfferTrail(Menu& menu, Stats& stats) {
    const TrailData& trails = TrailData::instance();
    if (trails.CountAffordableTrails() > 0) {
        menu.AddExtraButton(ButtonExtraTypes::Unlock);
        return;
    }
    // Whole-number division makes this true once the balance has passed a new multiple of ten.
    // After a reminder at 18 diamonds, 19 gives 1 < 1 and stays quiet, while 20 gives 1 < 2.
    const bool hasSavedUp =
        stats.lastToGoDisplayedAt / DIAMONDS_BETWEEN_REMINDERS < stats.diamondsBalance / DIAMONDS_BETWEEN_REMINDERS;
    if (hasSavedUp && trails.CountUnlockableTrails() > 0 && !menu.HasExtraButton(ButtonExtraTypes::FreeGift)) {
        stats.lastToGoDisplayedAt = stats.diamondsBalance;
        menu.AddExtraButton(ButtonExtraTypes::ToGo, trails.FindLowestPriceForLockedTrail() - stats.diamondsBalance);
    }
}

void OfferShare(Menu& menu, Stats& stats) {
    // Counts down even when there is no room, so an offer that has fallen due stays due. An offer
    // for a new best restarts the countdown too.
    --stats.gamesUntilRandomRewardShare;
    const bool isNewBest = stats.scoreGame > stats.scoreRecordPrevious && stats.gamesPlayed > 1;
    if (HasRoom(menu) && (isNewBest || stats.gamesUntilRandomRewardShare <= 0)) {
        menu.AddExtraButton(ButtonExtraTypes::ShareWithReward);
        stats.gamesUntilRandomRewardShare = QVRandom::Range(7, 15);
    }
}

/// When it is due and there is no room, it waits for a later run.
void OfferSocialPage(Menu& menu, Stats& stats) {
    // Falls due after runs 17, 34, 51 and so on.
    if (stats.gamesPlayed % RUNS_BETWEEN_SOCIAL_BANNERS == 0) {
        stats.facebookButtonNeeded = true;
    }
    if (stats.facebookButtonNeeded && HasRoom(menu)) {
        menu.AddExtraButton(ButtonExtraTypes::Facebook);
        stats.facebookButtonNeeded = false;
    }
}

} // namespace

void AddExtraButtonsToGameOverMenu(Menu& menu) {
    Stats& stats = Stats::instance();
    FreeGiftManager& gifts = FreeGiftManager::instance();

    if (gifts.state == FreeGiftStates::ReadyForOpening) {
        menu.AddExtraButton(ButtonExtraTypes::FreeGift);
    }
    if (HasRoom(menu)) {
        OfferTrail(menu, stats);
    }
    if (SocialManager::instance().areSocialFeaturesAvailable()) {
        OfferShare(menu, stats);
    }
    // Only fills a menu that is still empty, though the social page may yet join it.
    if (menu.extraButtonCount() == 0 && gifts.ShouldTimeBeDisplayed()) {
        menu.AddExtraButton(ButtonExtraTypes::NextFreeGift);
        gifts.TimeDisplayed();
    }
    OfferSocialPage(menu, stats);
}

} // namespace gulpo

/*
 * Runs the ads manager against a scripted ad SDK. Interstitials and banners must stay hidden even
 * when the SDK has them, while a rewarded video may be shown and must report success or failure
 * once. The scripted SDK has to be in place before the manager is enabled and initialised, as the
 * fixture does.
 */
#include <gtest/gtest.h>

#include "core/records/stats.h"
#include "services/ads/ads_manager.h"
#include "support/headless_engine.h"
#include "support/scripted_online.h"

namespace gulpo::test {
namespace {

class Ads : public testing::Test {
protected:
    Ads() {
        engine::Singleton<engine::AdSdk>::Set(sdk);
        ads.OnEnable();
        ads.Init();
    }

    HeadlessEngine engine;
    std::shared_ptr<ScriptedAdSdk> sdk = std::make_shared<ScriptedAdSdk>();
    AdsManager& ads = AdsManager::instance();
};

TEST_F(Ads, NothingIsShownEvenWhenTheSdkHasIt) {
    EXPECT_EQ(sdk->startedWithKeys.size(), 1);
    ads.PrepareInterstitial();
    sdk->interstitialReady = true;
    // The SDK now has an ad ready, so this second call must not load another.
    ads.PrepareInterstitial();
    EXPECT_EQ(sdk->interstitialLoads, 1);
    EXPECT_FALSE(ads.ShowInterstitial(true));

    sdk->BannerLoaded.Emit();
    EXPECT_EQ(sdk->bannersHidden, 1);
    EXPECT_FALSE(ads.bannersActive);
}

TEST_F(Ads, ARewardedVideoEndsInExactlyOneOutcome) {
    std::string outcomes;
    // Connected before the first attempt, so the final string also shows that an attempt without a
    // video reports nothing.
    ads.IncentivizedAdSucces.Connect(&ads, [&] { outcomes += '+'; });
    ads.IncentivizedAdFailed.Connect(&ads, [&] { outcomes += '-'; });
    EXPECT_FALSE(ads.ShowIncentivizedAd());
    sdk->rewardedVideoAvailable = true;
    EXPECT_TRUE(ads.ShowIncentivizedAd());
    EXPECT_TRUE(Stats::instance().skipNextSessionReset);

    Stats::instance().gamesPlayed = 8;
    // Three videos in a row: one closed after its reward gives +, one closed without a reward
    // gives -, and one that fails to show gives -. The close after a reward must add nothing.
    for (const auto* event : {&sdk->RewardedVideoOpened, &sdk->RewardedVideoRewarded, &sdk->RewardedVideoClosed,
                              &sdk->RewardedVideoOpened, &sdk->RewardedVideoClosed, &sdk->RewardedVideoShowFailed}) {
        event->Emit();
    }
    EXPECT_EQ(outcomes, "+--");

    // Reads the stats back from storage. Only the rewarded video counts as watched, at game 8.
    Stats::Load();
    EXPECT_EQ(Stats::instance().incenticizedAdsWatched, 1);
    EXPECT_EQ(Stats::instance().lastIncentivizedAdAtGame, 8);
}

} // namespace
} // namespace gulpo::test

#pragma once

#include "platform/runtime/process_state.h"
#include "platform/runtime/signal.h"

namespace gulpo {

/// The game's one point of contact with the advertising SDK. It starts the SDK and follows its events, but never
/// offers or shows an advert by itself.
class AdsManager final : public engine::Trackable {
public:
    using AdsManagerHandler = engine::Signal<>;

    static constexpr int INTERSTITIALS_START_AFTER_GAME = 0;

    static AdsManager& instance() { return engine::Singleton<AdsManager>::Get(); }

    void Init();

    /// The entry object's hooks. The SDK needs neither, since `Init` starts it.
    void OnEnable() {}
    void OnDisable() {}
    void OnApplicationPause(bool paused);

    void CreateBanner();
    void DestroyBanner();
    float GetBannerHeight() const;

    bool InterstitialReady() const;
    void PrepareInterstitial();

    /// Whether one was shown.
    bool ShowInterstitial(bool forced);

    /// Whether to offer a rewarded video, at each place that could.
    bool IncentivizedAdAvailable() const { return false; }
    bool IncentivizedAdOtherAvailable() const { return false; }
    bool DailyRetryAdAvailable() const { return false; }
    bool UnlockChallengeAdAvailable() const { return false; }
    bool DoubleUpAdAvailable() const { return false; }

    void FetchIncentivizedAd();

    /// After true, one of the two signals follows.
    bool ShowIncentivizedAd();

    AdsManagerHandler IncentivizedAdSucces;
    AdsManagerHandler IncentivizedAdFailed;

    bool bannersActive = false;

private:
    void HandleBannerLoaded();
    void HandleRewardedVideoOpened();
    void HandleRewardedVideoRewarded();
    void HandleRewardedVideoClosed();

    bool _rewarded = false;
};

} // namespace gulpo

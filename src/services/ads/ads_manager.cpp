/*
 * Links the advertising SDK's events to the game's music, its stats and the two signals that tell
 * callers how a rewarded video ended. Init starts the SDK and connects the handlers. A rewarded
 * video then passes through opened, rewarded and closed, with _rewarded carrying the outcome from
 * one handler to the next.
 */
#include "services/ads/ads_manager.h"

#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "platform/device/settings.h"
#include "platform/online/ad_sdk.h"
#include "platform/render/atlas.h"
#include "platform/runtime/log.h"

namespace gulpo {
namespace {

using engine::AdSdk;

constexpr float USUAL_BANNER_HEIGHT = 50;

} // namespace

void AdsManager::Init() {
    engine::Log("[AdManager] Init");
    AdSdk& sdk = AdSdk::instance();
    sdk.Start(engine::ServiceSettings::instance().adKey);
    sdk.BannerLoaded.Connect(this, &AdsManager::HandleBannerLoaded);
    sdk.InterstitialShown.Connect(this, [] { SoundPlayer::instance().PauseMusic(); });
    sdk.InterstitialClosed.Connect(this, [] { SoundPlayer::instance().ResumeMusic(); });
    sdk.RewardedVideoOpened.Connect(this, &AdsManager::HandleRewardedVideoOpened);
    sdk.RewardedVideoRewarded.Connect(this, &AdsManager::HandleRewardedVideoRewarded);
    sdk.RewardedVideoClosed.Connect(this, &AdsManager::HandleRewardedVideoClosed);
    // Callers wait for one of the two signals, so a video that could not be shown has to answer
    // with the failed one.
    sdk.RewardedVideoShowFailed.Connect(this, [this] { IncentivizedAdFailed.Emit(); });
    FetchIncentivizedAd();
}

void AdsManager::OnApplicationPause(bool paused) {
    AdSdk::instance().OnApplicationPause(paused);
}

void AdsManager::CreateBanner() {
    engine::Log("[AdManager] CreateBanner");
}

void AdsManager::DestroyBanner() {
    engine::Log("[AdManager] DestroyBanner");
    // The flag lets this be called at the start of every run, as PageGame does, without troubling
    // the SDK when no banner is up.
    if (bannersActive) {
        AdSdk::instance().HideBanner();
        bannersActive = false;
    }
}

float AdsManager::GetBannerHeight() const {
    const engine::AtlasElement* banner = engine::AtlasManager::instance().FindElement("Test_Banner");
    return banner ? banner->sourceSize.y : USUAL_BANNER_HEIGHT;
}

bool AdsManager::InterstitialReady() const {
    return AdSdk::instance().isInterstitialReady();
}

void AdsManager::PrepareInterstitial() {
    if (!InterstitialReady()) {
        AdSdk::instance().LoadInterstitial();
    }
}

bool AdsManager::ShowInterstitial(bool /*forced*/) {
    engine::Log("[AdManager] ShowInterstitial");
    return false;
}

void AdsManager::FetchIncentivizedAd() {
    engine::Log("[AdManager] FetchIncentivized");
}

bool AdsManager::ShowIncentivizedAd() {
    // After false nothing has been started, so a caller must not wait for a signal.
    if (!AdSdk::instance().isRewardedVideoAvailable()) {
        return false;
    }
    Stats::instance().skipNextSessionReset = true;
    AdSdk::instance().ShowRewardedVideo();
    return true;
}

void AdsManager::HandleBannerLoaded() {
    engine::Log("[AdManager] Banner Loaded");
    if (!bannersActive) { // nobody asked for it
        // DestroyBanner does nothing while the flag is false. Setting it first makes the call hide
        // the banner, and the flag ends up false again.
        bannersActive = true;
        DestroyBanner();
    }
}

void AdsManager::HandleRewardedVideoOpened() {
    // Clears the outcome of the previous video, which would otherwise hide that this one was
    // closed early.
    _rewarded = false;
    SoundPlayer::instance().PauseMusic();
}

void AdsManager::HandleRewardedVideoRewarded() {
    // Keeps the closing handler from sending the failed signal as well, which relies on the reward
    // arriving before the close. The stats are saved before the signal, so its listeners find them
    // up to date.
    _rewarded = true;
    Stats& stats = Stats::instance();
    stats.lastIncentivizedAdAtGame = stats.gamesPlayed;
    ++stats.incenticizedAdsWatched;
    Stats::Save();
    IncentivizedAdSucces.Emit();
}

void AdsManager::HandleRewardedVideoClosed() {
    if (!_rewarded) {
        IncentivizedAdFailed.Emit();
    }
    SoundPlayer::instance().ResumeMusic();
}

} // namespace gulpo

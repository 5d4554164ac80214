/*
 * Sets out how the game talks to an advertising network: requests go in as virtual calls, and
 * outcomes come back through signals that listeners connect to. `EmptyAdSdk` fills the role
 * without a network, reporting that nothing is ready.
 */
#pragma once

#include <string_view>

#include "platform/runtime/signal.h"

namespace engine {

/// An advertising network.
class AdSdk {
public:
    static AdSdk& instance();

    virtual ~AdSdk() = default;

    virtual void Start(std::string_view applicationKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void HideBanner() = 0;

    virtual bool isInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // The signals are public members, so an implementation emits them directly, as `EmptyAdSdk`
    // does.
    Signal<> BannerLoaded;
    Signal<> InterstitialShown;
    Signal<> InterstitialClosed;
    Signal<> RewardedVideoOpened;

    /// Comes before `RewardedVideoClosed`.
    Signal<> RewardedVideoRewarded;
    Signal<> RewardedVideoClosed;
    Signal<> RewardedVideoShowFailed;
};

/// A network that never has an advert and contacts nobody.
class EmptyAdSdk final : public AdSdk {
public:
    void Start(std::string_view /*applicationKey*/) override {}
    void OnApplicationPause(bool /*paused*/) override {}
    void HideBanner() override {}
    bool isInterstitialReady() const override { return false; }
    void LoadInterstitial() override {}
    bool isRewardedVideoAvailable() const override { return false; }
    // The failure is emitted before this call returns, so a listener must be connected beforehand
    // and be ready to run inside it.
    void ShowRewardedVideo() override { RewardedVideoShowFailed.Emit(); }
};

} // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gulpo {

class SharingProgressIndicator;

enum class SocialManagerStates { Idle, Delay, Waiting_For_Screenshot, Posting, Done };
enum class ShareTypes { Normal, Rewarded };
enum class ShareResult { Undefined, Succes, Cancelled };

/// Shares a text with a picture of the screen. The sharing screen calls `Share`, and then `Update` every frame until
/// the state is `Idle` again. This class alone has nowhere to share to.
class SocialManager {
public:
    static constexpr std::string_view SCREENSHOT_NAME = "gulpo.png";

    static SocialManager& instance();

    virtual ~SocialManager() = default;

    bool areSocialFeaturesAvailable() const { return _areSocialFeaturesAvailable; }
    SocialManagerStates state() const { return _state; }
    ShareTypes shareType() const { return _shareType; }

    virtual void Share(std::string_view text, ShareTypes shareType);
    virtual void Update(float /*time*/) {}
    virtual bool IsLoggedIn() const { return true; }
    virtual void LogIn() {}

    /// Tells the player so, and ends the sequence.
    void SharingCancelled();

    static std::string GetLocalizedTitle() { return "Gulpo"; }

    /// The indicator takes every touch from the moment it is created, though it is invisible until it is shown.
    void CreateProgressIndicator();
    void ShowProgressIndicator();
    void HideProgressIndicator();

    /// The share sheet does not tell what the player did, so this is never `Succes`.
    ShareResult shareResult = ShareResult::Undefined;

protected:
    void SetState(SocialManagerStates state);

    bool _areSocialFeaturesAvailable = false;
    float _progress = 0; // seconds in this state

private:
    SocialManagerStates _state = SocialManagerStates::Idle;
    ShareTypes _shareType = ShareTypes::Normal;
    std::shared_ptr<SharingProgressIndicator> _progressIndicator;
};

} // namespace gulpo

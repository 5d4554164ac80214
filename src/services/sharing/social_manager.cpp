/*
 * Keeps what a share needs on any platform: its state, its result and the progress indicator.
 * `Share` clears the last result and message before a new attempt. The indicator has to be created
 * before it can be shown, since showing only fades in one that exists.
 */
#include "services/sharing/social_manager.h"

#include "core/app/gulpo_main.h"
#include "core/text/text_manager.h"
#include "platform/runtime/process_state.h"
#include "platform/scene/tween.h"
#include "screens/hud/message_bar.h"
#include "services/sharing/sharing_progress_indicator.h"
#include "services/sharing/social_manager_android.h"

namespace gulpo {
namespace {

constexpr float FADE_TIME = 0.3f;
constexpr float MESSAGE_BADGE_SCALE = 0.7f;
constexpr float MESSAGE_TIME = 3;

} // namespace

SocialManager& SocialManager::instance() {
    return engine::Singleton<SocialManager_Android>::Get();
}

void SocialManager::Share(std::string_view /*text*/, ShareTypes shareType) {
    _shareType = shareType;
    shareResult = ShareResult::Undefined;
    MessageBar::instance().RemoveMessage();
}

void SocialManager::SharingCancelled() {
    MessageBar::instance().AddMessageToQueue(Text("CANCELLED"), Text("SHARE_CANCELLED"), "Cancel", MESSAGE_BADGE_SCALE,
                                             MESSAGE_TIME);
    // Set before the state becomes `Done`, so whoever waits for that state finds the result in
    // place.
    shareResult = ShareResult::Cancelled;
    SetState(SocialManagerStates::Done);
}

void SocialManager::CreateProgressIndicator() {
    HideProgressIndicator(); // a forgotten one would take every touch for good
    _progressIndicator = GulpoMain::stageTransition->Add<SharingProgressIndicator>();
}

void SocialManager::ShowProgressIndicator() {
    if (_progressIndicator) {
        engine::Tween(*_progressIndicator, engine::TweenProperty::Alpha, 1, FADE_TIME);
    }
}

void SocialManager::HideProgressIndicator() {
    if (_progressIndicator) {
        engine::Tween(*_progressIndicator, engine::TweenProperty::Alpha, 0, FADE_TIME, {.removeWhenDone = true});
        // Given up while the fade still runs, so a second call does nothing and a new indicator
        // can be made meanwhile. `removeWhenDone` takes care of the old one.
        _progressIndicator.reset();
    }
}

void SocialManager::SetState(SocialManagerStates state) {
    _state = state;
    // Progress counts within one state, so every call starts it again at 0.
    _progress = 0;
}

} // namespace gulpo

/*
 * A share runs here as a sequence stepped by Update: a pose delay, a screenshot request, a wait
 * for the picture's file, then the share sheet. Share stores the text and starts the delay, and
 * nothing moves on without further calls to Update. The file on disk is the sign that the picture
 * is ready, which is why the previous one is deleted first. Done lasts until the next Update,
 * which hides the indicator and returns to Idle.
 */
#include "services/sharing/social_manager_android.h"

#include <filesystem>
#include <system_error>

#include "platform/online/share_sheet.h"
#include "platform/runtime/application.h"

namespace gulpo {
namespace {

// Seconds.
constexpr float POSE_TIME = 1;
constexpr float MIN_SCREENSHOT_WAIT = 0.5f;
constexpr float MAX_SCREENSHOT_WAIT = 10;

std::filesystem::path ScreenshotFile() {
    return engine::Application::instance().dataFolder() / SocialManager::SCREENSHOT_NAME;
}

} // namespace

void SocialManager_Android::Share(std::string_view text, ShareTypes shareType) {
    SocialManager::Share(text, shareType);

    std::error_code ignored;
    std::filesystem::remove(ScreenshotFile(), ignored); // an old picture must never be sent

    SetState(SocialManagerStates::Delay);
    _text = text;
    CreateProgressIndicator();
}

void SocialManager_Android::Update(float time) {
    switch (state()) {
    case SocialManagerStates::Delay:
        _progress += time;
        if (_progress >= POSE_TIME) {
            engine::Application::instance().CaptureScreenshot(std::string(SCREENSHOT_NAME));
            ShowProgressIndicator();
            SetState(SocialManagerStates::Waiting_For_Screenshot);
        }
        break;
    case SocialManagerStates::Waiting_For_Screenshot:
        _progress += time;
        WaitForScreenshot();
        break;
    case SocialManagerStates::Done:
        HideProgressIndicator();
        SetState(SocialManagerStates::Idle);
        break;
    case SocialManagerStates::Idle:
    case SocialManagerStates::Posting:
        break;
    }
}

void SocialManager_Android::WaitForScreenshot() {
    if (_progress <= MIN_SCREENSHOT_WAIT) {
        return;
    }
    engine::ShareContent content{.text = _text, .subject = GetLocalizedTitle()};
    // From 10 seconds on the file is no longer looked for and the text goes out without a picture,
    // so a capture that fails cannot hold the sequence here.
    if (_progress < MAX_SCREENSHOT_WAIT) {
        if (std::error_code ignored; !std::filesystem::is_regular_file(ScreenshotFile(), ignored)) {
            return;
        }
        content.image = ScreenshotFile();
    }
    engine::ShareSheet::instance().Share(content);
    SetState(SocialManagerStates::Done);
}

} // namespace gulpo

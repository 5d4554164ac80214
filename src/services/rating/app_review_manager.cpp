/*
 * Decides when the store's review prompt may appear, and runs it. Awake loads the launch count and
 * two dates from the preferences, and CanPromptReview works from these alone. RequestInAppReview
 * starts the two-step review task if a prompt is due and otherwise does nothing. A completed
 * prompt moves the date of the last one, which starts the longer wait.
 */
#include "services/rating/app_review_manager.h"

#include <optional>
#include <string_view>

#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/online/in_app_review.h"
#include "platform/runtime/application.h"
#include "platform/runtime/error.h"
#include "platform/runtime/log.h"
#include "platform/storage/prefs.h"

namespace gulpo {
namespace {

using engine::DateTime;
using engine::Prefs;

constexpr std::string_view LAUNCH_COUNT_KEY = "launchCount";
constexpr std::string_view FIRST_LAUNCH_KEY = "firstLaunchDateTime";
constexpr std::string_view LAST_PROMPT_KEY = "lastPromptDateTime";

std::optional<DateTime> LoadDate(std::string_view key) {
    return DateTime::ParseShort(Prefs::instance().GetString(key), engine::Device::instance().locale());
}

void StoreDate(std::string_view key, const DateTime& date) {
    Prefs::instance().SetString(key, date.ToShortString(engine::Device::instance().locale()));
}

/// Logs the error, if there is one.
bool Failed(const engine::ReviewOperation& operation) {
    const bool failed = operation.error != engine::ReviewError::NoError;
    if (failed) {
        engine::Log("{}", engine::NameOf(operation.error));
    }
    return failed;
}

} // namespace

AppReviewManager& AppReviewManager::Instance() {
    auto* first = engine::Application::instance().FindComponent<AppReviewManager>();
    if (!first) {
        throw engine::Error("The start scene has no review manager");
    }
    return *first;
}

void AppReviewManager::Awake() {
    if (&Instance() != this) {
        engine::Application::instance().DestroyComponent(*this);
    }
    LoadLaunchMetrics();
}

void AppReviewManager::LoadLaunchMetrics() {
    // The member keeps the count from before this launch while the stored one moves on: a first
    // launch sees 0 and stores 1.
    _launchCount = Prefs::instance().GetInt(LAUNCH_COUNT_KEY);
    Prefs::instance().SetInt(LAUNCH_COUNT_KEY, _launchCount + 1);

    // Dates that cannot be read, as after a change of the device's region, count as a first launch.
    const auto firstLaunch = LoadDate(FIRST_LAUNCH_KEY);
    const auto lastPrompt = LoadDate(LAST_PROMPT_KEY);
    // Both dates are needed, since CanPromptReview compares them; if either is unreadable, both
    // start again from now.
    if (firstLaunch && lastPrompt) {
        _firstLaunchDateTime = *firstLaunch;
        _lastPromptDateTime = *lastPrompt;
    } else {
        _firstLaunchDateTime = _lastPromptDateTime = engine::WallClock::Now();
        StoreDate(FIRST_LAUNCH_KEY, _firstLaunchDateTime);
        StoreDate(LAST_PROMPT_KEY, _lastPromptDateTime);
    }
    // One save covers the launch count and, where they were reset, the dates.
    Prefs::instance().Save();
}

bool AppReviewManager::CanPromptReview() const {
    if (_launchCount < LAUNCHES_UNTIL_PROMPT) {
        return false;
    }
    // Both dates are set from the same moment at first, so they stay equal until a prompt has been
    // completed. A first launch at 10:00 makes the first prompt due at 10:03; one completed at
    // 10:05 makes the next due at 10:05 the day after.
    const bool neverPrompted = _firstLaunchDateTime == _lastPromptDateTime;
    const DateTime due = neverPrompted ? _lastPromptDateTime.AddMinutes(MINUTES_UNTIL_FIRST_PROMPT)
                                       : _lastPromptDateTime.AddHours(HOURS_BETWEEN_PROMPTS);
    return engine::WallClock::Now() >= due;
}

void AppReviewManager::RequestInAppReview() {
    if (CanPromptReview()) {
        engine::StartTask(*this, RunReviewFlow());
    }
}

engine::Task AppReviewManager::RunReviewFlow() {
    const auto request = engine::InAppReview::instance().RequestReviewFlow();
    while (!request->isDone) {
        co_await engine::NextFrame{};
    }
    // An error ends the task with the last prompt date unchanged, so a later request may try again
    // without the 24-hour wait.
    if (Failed(*request)) {
        co_return;
    }

    // The launch needs the info that the finished request holds, so the two steps cannot overlap.
    const auto launch = engine::InAppReview::instance().LaunchReviewFlow(request->info);
    while (!launch->isDone) {
        co_await engine::NextFrame{};
    }
    if (!Failed(*launch)) {
        _lastPromptDateTime = engine::WallClock::Now();
        // Stored at once, so that the wait between prompts also holds after a restart.
        StoreDate(LAST_PROMPT_KEY, _lastPromptDateTime);
        Prefs::instance().Save();
    }
}

void AppReviewManager::OpenStorePage() const {
    // Independent of the prompt's rules: it neither checks CanPromptReview nor changes the last
    // prompt date.
    engine::Device::instance().OpenUrl(engine::ServiceSettings::instance().storeUrl);
}

} // namespace gulpo

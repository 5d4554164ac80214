/*
 * Keeps two answers in the preferences: whether the consent rules apply, and whether the player
 * allowed tracking. Initialize takes the first from an earlier launch or starts a task that polls
 * the web service for it, and _isInitialized turns true once it is stored. The prompt and tracking
 * queries combine both keys, and WaitForConsent polls them each frame.
 */
#include "services/consent/gdpr.h"

#include <string_view>

#include "platform/device/settings.h"
#include "platform/online/http.h"
#include "platform/runtime/error.h"
#include "platform/runtime/log.h"
#include "platform/runtime/process_state.h"
#include "platform/storage/json.h"
#include "platform/storage/prefs.h"

namespace gulpo {
namespace {

using engine::Prefs;

constexpr std::string_view APPLICABLE_KEY = "Gdpr.IsGdprApplicable";
constexpr std::string_view CONSENT_KEY = "Gdpr.IsGdprConsentGiven";
constexpr double REQUEST_TIMEOUT = 5; // seconds

void Store(std::string_view key, bool value) {
    Prefs::instance().SetInt(key, value ? 1 : 0);
    Prefs::instance().Save();
}

/// When in doubt, the rules apply.
bool RulesApply(const engine::HttpResponse& response) {
    if (!response.error.empty()) {
        return true;
    }
    try {
        return engine::Json::parse(response.body).value("isgdpr", false);
    } catch (const engine::Json::exception& error) {
        engine::LogError("[GDPR] {}", error.what());
        return true;
    }
}

} // namespace

bool Gdpr::_isInitialized = engine::Resettable(_isInitialized);

void Gdpr::Initialize() {
    if (Prefs::instance().HasKey(APPLICABLE_KEY)) {
        _isInitialized = true;
    } else {
        engine::StartTask(CheckApplicability());
    }
}

engine::Task Gdpr::CheckApplicability() {
    const auto request =
        engine::Http::instance().Get(engine::ServiceSettings::instance().consentStatusUrl(), REQUEST_TIMEOUT);
    while (!request->Poll()) {
        co_await engine::NextFrame{};
    }
    // The key must be stored before the flag is set, because IsConsentPromptRequired trusts the
    // flag and then calls IsGdprApplicable, which throws without the key. A failed request stores
    // true, and later launches keep that.
    SetIsGdprApplicable(RulesApply(request->response()));
    _isInitialized = true;
}

bool Gdpr::IsGdprApplicable() {
    if (!Prefs::instance().HasKey(APPLICABLE_KEY)) {
        throw engine::Error("[GDPR] Cannot check consent until after initialization is complete");
    }
    return Prefs::instance().GetInt(APPLICABLE_KEY) != 0;
}

void Gdpr::SetIsGdprApplicable(bool applicable) {
    Store(APPLICABLE_KEY, applicable);
}

bool Gdpr::DidPromptForGdprConsent() {
    // The key's presence counts, not its value: a refusal is stored as 0 and is still an answer.
    return Prefs::instance().HasKey(CONSENT_KEY);
}

bool Gdpr::IsTrackingAllowed() {
    // A stored answer is used without asking whether the rules apply; without one, this throws
    // until that is known.
    return DidPromptForGdprConsent() ? Prefs::instance().GetInt(CONSENT_KEY) != 0 : !IsGdprApplicable();
}

void Gdpr::SetIsTrackingAllowed(bool allowed) {
    Store(CONSENT_KEY, allowed);
}

bool Gdpr::IsConsentPromptRequired() {
    if (!_isInitialized) {
        engine::LogError("[GDPR] IsConsentPromptRequired was checked before initialization was complete.");
        return false;
    }
    return IsGdprApplicable() && !DidPromptForGdprConsent();
}

engine::Task Gdpr::WaitForConsent() {
    // The flag is tested first, since IsConsentPromptRequired logs an error and returns false
    // before initialization, which would end the wait too early.
    while (!_isInitialized || IsConsentPromptRequired()) {
        co_await engine::NextFrame{};
    }
}

} // namespace gulpo

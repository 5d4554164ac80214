/*
 * Builds the service settings in two layers: the constructor fills in defaults, then
 * `FromEnvironment` replaces those whose variable is set. The consent status address is derived
 * from `consentUrl` at each call, so it follows later changes to that field.
 */
#include "platform/device/settings.h"

#include <cstdlib>
#include <string_view>

#include "platform/runtime/assets.h"
#include "platform/runtime/process_state.h"
#include "platform/storage/file_url.h"

namespace engine {
namespace {

void Override(std::string& setting, const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset, so it cannot blank out a default.
    if (value && *value != '\0') {
        setting = value;
    }
}

} // namespace

ServiceSettings& ServiceSettings::instance() {
    return Singleton<ServiceSettings>::Get();
}

ServiceSettings ServiceSettings::FromEnvironment() {
    ServiceSettings settings;
    Override(settings.consentUrl, "GULPO_CONSENT_URL");
    Override(settings.analyticsKey, "GULPO_ANALYTICS_KEY");
    Override(settings.adKey, "GULPO_AD_KEY");
    Override(settings.privacyUrl, "GULPO_PRIVACY_URL");
    Override(settings.publisherUrl, "GULPO_PUBLISHER_URL");
    Override(settings.storeUrl, "GULPO_STORE_URL");
    Override(settings.socialUrl, "GULPO_SOCIAL_URL");
    Override(settings.socialAppUrl, "GULPO_SOCIAL_APP_URL");
    Override(settings.partnerSocialUrl, "GULPO_PARTNER_SOCIAL_URL");
    Override(settings.partnerSocialAppUrl, "GULPO_PARTNER_SOCIAL_APP_URL");
    return settings;
}

ServiceSettings::ServiceSettings()
    : socialAppUrl("social://page/developer"), partnerSocialAppUrl("social://page/partner") {
    const std::string aboutPage = FileUrl(Assets::folder() / "Pages" / "about.html");
    // The two app links are left out, since the initialiser list has given them their own
    // defaults.
    for (std::string* link : {&privacyUrl, &publisherUrl, &storeUrl, &socialUrl, &partnerSocialUrl}) {
        *link = aboutPage;
    }
}

std::string ServiceSettings::consentStatusUrl() const {
    constexpr std::string_view PATH = "/isgdpr";
    if (consentUrl.empty() || consentUrl.ends_with(PATH)) {
        return consentUrl;
    }
    return consentUrl.substr(0, consentUrl.find_last_not_of('/') + 1).append(PATH);
}

} // namespace engine

#pragma once

#include <string>

namespace engine {

/// The addresses and keys that belong to whoever publishes the game. Each has its environment variable.
struct ServiceSettings {
    static ServiceSettings& instance();

    /// The defaults, with whatever the environment sets in their place.
    static ServiceSettings FromEnvironment();

    /// No endpoint and no keys; every web link leads to the page that ships with the game.
    ServiceSettings();

    /// The path "isgdpr" of the consent service. Empty when there is none, and a request for that fails at once.
    std::string consentStatusUrl() const;

    std::string consentUrl;   // GULPO_CONSENT_URL: the service, like "https://example.org"
    std::string analyticsKey; // GULPO_ANALYTICS_KEY
    std::string adKey;        // GULPO_AD_KEY

    std::string privacyUrl;   // GULPO_PRIVACY_URL
    std::string publisherUrl; // GULPO_PUBLISHER_URL
    std::string storeUrl;     // GULPO_STORE_URL

    // The social pages of the developer and of the partner publisher: on the web, and in the network's own app.
    std::string socialUrl;           // GULPO_SOCIAL_URL
    std::string socialAppUrl;        // GULPO_SOCIAL_APP_URL
    std::string partnerSocialUrl;    // GULPO_PARTNER_SOCIAL_URL
    std::string partnerSocialAppUrl; // GULPO_PARTNER_SOCIAL_APP_URL
};

} // namespace engine

/*
 * Checks how the consent address is read from the environment, which addresses the desktop agrees
 * to open, and how a path becomes a file URL.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/device/desktop_device.h"
#include "platform/device/settings.h"

namespace gulpo::test {
namespace {

using engine::DesktopDevice;
using engine::ServiceSettings;

TEST(ServiceSettingsTest, TheEnvironmentNamesTheConsentService) {
    // With a slash, without one or with the full path, the result is the same.
    for (const char* url : {"https://example.org", "https://example.org/", "https://example.org/isgdpr"}) {
        setenv("GULPO_CONSENT_URL", url, 1);
        EXPECT_EQ(ServiceSettings::FromEnvironment().consentStatusUrl(), "https://example.org/isgdpr");
    }
    unsetenv("GULPO_CONSENT_URL");
    EXPECT_EQ(ServiceSettings::FromEnvironment().consentStatusUrl(), "");
}

TEST(ServiceSettingsTest, TheDesktopOpensTheBundledPageAndSkipsWhatIsNoPage) {
    const ServiceSettings settings;
    EXPECT_THAT(settings.privacyUrl, testing::EndsWith("/Pages/about.html"));
    EXPECT_TRUE(DesktopDevice::CanOpen(settings.privacyUrl));
    for (const std::string& url : {settings.socialAppUrl, std::string("--help"), std::string()}) {
        EXPECT_FALSE(DesktopDevice::CanOpen(url)) << url;
    }
    // Slashes stay, while é becomes its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(engine::FileUrl("/a b/$(é)#?.png"), "file:///a%20b/%24%28%C3%A9%29%23%3F.png");
}

} // namespace
} // namespace gulpo::test

/*
 * Creates the services for a desktop run and puts each in its Singleton slot, where the other code
 * looks it up. ProvideDesktopServices adds the system's time source, settings, device and audio
 * around the set made by ProvideLocalServices. The order matters, since some constructors already
 * use services set before them.
 */
#include "platform/device/desktop_services.h"

#include <pwd.h>
#include <unistd.h>

#include "platform/audio/audio.h"
#include "platform/device/desktop_device.h"
#include "platform/device/settings.h"
#include "platform/device/system_time_source.h"
#include "platform/online/ad_sdk.h"
#include "platform/online/curl_http.h"
#include "platform/online/file_analytics.h"
#include "platform/online/in_app_review.h"
#include "platform/online/local_games_service.h"
#include "platform/runtime/application.h"
#include "platform/runtime/process_state.h"
#include "platform/storage/prefs.h"

namespace engine {
namespace {

UserProfile SystemUser() {
    // The lookup gives null when the user id has no account entry, and the name is then "Player".
    const passwd* account = getpwuid(getuid());
    return {.id = std::to_string(getuid()), .userName = account ? account->pw_name : "Player"};
}

} // namespace

// The caller must have set a TimeSource before, and the application has to know its data folder.
void ProvideLocalServices(const UserProfile& player) {
    const std::filesystem::path& dataFolder = Application::instance().dataFolder();

    // The store comes first: its lock is what turns a second copy away, before that has touched anything.
    Singleton<Prefs>::Set(std::make_shared<Prefs>(dataFolder));
    // Its constructor reads the anchor from the store just set, and the boot id and times from the
    // TimeSource.
    Singleton<TrustedClock>::Set(std::make_shared<TrustedClock>());
    Singleton<GamesService>::Set(std::make_shared<LocalGamesService>(dataFolder, player));
    Singleton<Analytics>::Set(std::make_shared<FileAnalytics>(dataFolder));
    Singleton<Http>::Set(std::make_shared<CurlHttp>());
    Singleton<AdSdk>::Set(std::make_shared<EmptyAdSdk>());
    Singleton<InAppReview>::Set(std::make_shared<UnavailableReview>());
}

void ProvideDesktopServices() {
    // Has to be in place before the next call creates the TrustedClock.
    Singleton<TimeSource>::Set(std::make_shared<SystemTimeSource>());
    ProvideLocalServices(SystemUser());
    Singleton<ServiceSettings>::Set(std::make_shared<ServiceSettings>(ServiceSettings::FromEnvironment()));
    Singleton<Device>::Set(std::make_shared<DesktopDevice>());
    Singleton<Audio>::Set(std::make_shared<Audio>(AudioOutput::SoundCard));
}

} // namespace engine

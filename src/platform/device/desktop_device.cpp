/*
 * Answers the game's questions about the device on a Linux desktop and carries out its requests,
 * mostly through SDL. The locale is read once at construction, and the search for something that
 * rumbles happens then too. Texture size and minimising are passed on to the renderer and the
 * window.
 */
#include "platform/device/desktop_device.h"

#include <algorithm>
#include <fstream>

#include <SDL.h>

#include "platform/device/window.h"
#include "platform/render/renderer.h"
#include "platform/runtime/log.h"

namespace engine {
namespace {

// SDL lists the locales by preference in one block, ended by an entry without a language, so only
// the first is looked at. The language "de" with the country "AT" is parsed as "de_AT".
Locale ReadPreferredLocale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) {
        return {};
    }
    return Locale::Parse(first->country ? fmt::format("{}_{}", first->language, first->country) : first->language);
}

} // namespace

/// The first attached device that can rumble, if there is one.
class DesktopDevice::Rumble {
public:
    Rumble() {
        const int count = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_NumHaptics() : 0;
        for (int index = 0; index < count && !_haptic; ++index) {
            _haptic = SDL_HapticOpen(index);
            if (_haptic && SDL_HapticRumbleInit(_haptic) != 0) {
                // Clearing the member lets the loop try the next device and keeps the destructor
                // from closing this one again.
                SDL_HapticClose(std::exchange(_haptic, nullptr));
            }
        }
    }

    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    ~Rumble() {
        // Closing the window ends all of SDL, and that may have come first.
        if (SDL_WasInit(SDL_INIT_HAPTIC) != 0) {
            // The device has to be closed before the subsystem it came from.
            SDL_HapticClose(_haptic);
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    void Play() {
        constexpr float STRENGTH = 0.8f;
        constexpr Uint32 MILLISECONDS = 250;
        if (_haptic) {
            SDL_HapticRumblePlay(_haptic, STRENGTH, MILLISECONDS);
        }
    }

private:
    SDL_Haptic* _haptic = nullptr;
};

bool DesktopDevice::CanOpen(std::string_view url) {
    const auto schemes = {"https://", "http://", "file://"};
    return std::ranges::any_of(schemes, [url](const char* scheme) { return url.starts_with(scheme); });
}

DesktopDevice::DesktopDevice() : _locale(ReadPreferredLocale()), _rumble(std::make_unique<Rumble>()) {}

// Defined here because deleting the Rumble needs its full type, which the header only declares.
DesktopDevice::~DesktopDevice() = default;

// The kernel gives the product name from the firmware. A missing or empty file leaves the name
// empty, which selects the fallback.
std::string DesktopDevice::model() const {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string name;
    std::getline(file, name);
    return name.empty() ? "Linux desktop" : name;
}

int DesktopDevice::maxTextureSize() const {
    return Renderer::maxTextureSize();
}

// A link that CanOpen turns down is dropped without a message. The copy to a string adds the
// closing zero that SDL needs and a view may lack.
void DesktopDevice::OpenUrl(std::string_view url) {
    // SDL starts the desktop's opener with the link as its one argument; no shell reads it.
    if (CanOpen(url) && SDL_OpenURL(std::string(url).c_str()) != 0) {
        LogWarning("Cannot open {} ({}); open it by hand.", url, SDL_GetError());
    }
}

bool DesktopDevice::CopyToClipboard(std::string_view text) {
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

void DesktopDevice::Vibrate() {
    _rumble->Play();
}

void DesktopDevice::MoveTaskToBack() {
    Window::instance().Minimize();
}

} // namespace engine

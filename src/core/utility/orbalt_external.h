#pragma once

#include <string>

#include "platform/device/screen.h"

namespace gulpo {

/// What only some platforms' native code can tell or do. This one has neither badges nor notches.
struct OrbaltExternal {
    /// A locale like "es_ES", or empty where the platform does not say.
    static std::string GetSystemLanguage() { return {}; }

    static void ClearBadgeIconNumber() {}

    /// In pixels.
    static engine::Rect GetSafeArea() {
        return {0, 0, static_cast<float>(engine::Screen::pixelWidth()),
                static_cast<float>(engine::Screen::pixelHeight())};
    }
};

} // namespace gulpo

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/settings.h"

namespace gulpo::test {

/// A device that needs no window and keeps a record of what was asked of it.
class ScriptedDevice final : public engine::Device {
public:
    const engine::Locale& locale() const override { return currentLocale; }
    std::string model() const override { return modelName; }
    int maxTextureSize() const override { return textureSizeLimit; }
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    bool CopyToClipboard(std::string_view text) override;
    void Vibrate() override { ++vibrations; }
    void MoveTaskToBack() override { ++movesToBack; }

    engine::Locale currentLocale;
    std::string modelName = "Scripted device";
    int textureSizeLimit = 8192;

    std::vector<std::string> openedUrls;
    std::string clipboard;
    int vibrations = 0;
    int movesToBack = 0;
};

/// The world around a headless game: its device and its clocks, which last from one launch to the next.
///
/// To put another service in place of one of these, call `engine::Singleton<Interface>::Set` after `Provide`;
/// scripted_online.h has some.
class ScriptedServices {
public:
    /// `nowIso` is the local date and time, like "2025-03-05T12:00:00"; without an offset the time zone is UTC.
    /// Throws `std::invalid_argument` when it cannot be read.
    ScriptedServices(std::string_view nowIso, const std::string& locale);

    /// At every launch, once the application exists. The store, analytics, local games service, HTTP, advertising and
    /// review flow are the desktop's own; the audio is silent.
    void Provide();

    /// Time passes.
    void AdvanceClock(double seconds);

    /// The player sets the device's clock forward or back, and no time passes.
    void MoveWallClock(double seconds);

    /// The device's time zone changes, or summer time begins.
    void SetUtcOffset(int minutes);

    /// The device restarts; call it between two launches.
    void Reboot();

    ScriptedDevice& device() const { return *_device; }

    /// Starts from the defaults, whatever the environment says. Only there from the first `Provide` on.
    engine::ServiceSettings& settings() const { return *_settings; }

private:
    struct Clocks;

    std::shared_ptr<Clocks> _clocks;
    std::shared_ptr<ScriptedDevice> _device;
    std::shared_ptr<engine::ServiceSettings> _settings;
};

} // namespace gulpo::test

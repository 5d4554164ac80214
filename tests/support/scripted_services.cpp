/*
 * Supplies the game with a clock, a device and settings that a test controls. The constructor sets
 * the start time and locale, and `Provide` installs the services as singletons. The clock objects
 * are shared with those singletons, so moving the time takes effect at the next reading without
 * providing anything again.
 */
#include "support/scripted_services.h"

#include <cmath>
#include <stdexcept>

#include "platform/audio/audio.h"
#include "platform/device/clock.h"
#include "platform/device/desktop_services.h"
#include "platform/online/games_service.h"
#include "platform/runtime/process_state.h"
#include "platform/widgets/desktop_sheets.h"

namespace gulpo::test {
namespace {

std::int64_t ToMicroseconds(double seconds) {
    return std::llround(seconds * 1e6);
}

} // namespace

/// Time is summed in seconds and rounded only when it is read, so that sixty frames make exactly one second.
struct ScriptedServices::Clocks final : engine::TimeSource {
    // The wall clock is the time of boot plus the time since, so `AdvanceClock` moves both clocks
    // and `MoveWallClock` only this one.
    std::int64_t unixTime() const override { return ToMicroseconds(wallTimeAtBoot) + timeSinceBoot(); }
    std::int64_t timeSinceBoot() const override { return ToMicroseconds(secondsSinceBoot); }
    std::string bootId() const override { return id; }
    // One offset serves every moment, so there is no change between summer and winter time unless
    // a test calls `SetUtcOffset`.
    int UtcOffsetMinutesAt(std::int64_t /*unixTime*/) const override { return utcOffsetMinutes; }

    double wallTimeAtBoot = 0;
    double secondsSinceBoot = 0;
    std::string id;
    int utcOffsetMinutes = 0;
};

bool ScriptedDevice::CopyToClipboard(std::string_view text) {
    clipboard = text;
    return true;
}

ScriptedServices::ScriptedServices(std::string_view nowIso, const std::string& locale)
    : _clocks(std::make_shared<Clocks>()), _device(std::make_shared<ScriptedDevice>()) {
    const auto now = engine::DateTime::ParseIso(nowIso);
    if (!now) {
        throw std::invalid_argument("Not a date and time like 2025-03-05T12:00:00: " + std::string(nowIso));
    }
    _clocks->wallTimeAtBoot = now->SecondsSince(engine::DateTime::FromUnixTime(0, 0));
    // A text without an offset counts as UTC.
    _clocks->utcOffsetMinutes = now->utcOffsetMinutes().value_or(0);

    // Another start time is another boot, or the cheat-resistant clock would ignore it on a used data folder.
    _clocks->id = nowIso;
    _device->currentLocale = engine::Locale::Parse(locale);
}

void ScriptedServices::Provide() {
    // Made once and kept, so that settings survive when the services are provided again. The audio
    // below is new each time.
    if (!_settings) {
        _settings = std::make_shared<engine::ServiceSettings>();
    }
    engine::Singleton<engine::TimeSource>::Set(_clocks);
    engine::ProvideLocalServices({.id = "1000", .userName = "Player"});
    engine::Singleton<engine::ServiceSettings>::Set(_settings);
    engine::Singleton<engine::Device>::Set(_device);
    engine::Singleton<engine::Audio>::Set(std::make_shared<engine::Audio>());
    engine::ProvideDesktopSheets();
}

void ScriptedServices::AdvanceClock(double seconds) {
    _clocks->secondsSinceBoot += seconds;
}

void ScriptedServices::MoveWallClock(double seconds) {
    _clocks->wallTimeAtBoot += seconds;
}

void ScriptedServices::SetUtcOffset(int minutes) {
    _clocks->utcOffsetMinutes = minutes;
}

void ScriptedServices::Reboot() {
    // Folds the running time into the time of boot, so the wall clock does not jump. Boot at 1000
    // with 60 seconds passed becomes boot at 1060 with 0 passed, and both read 1060.
    _clocks->wallTimeAtBoot += std::exchange(_clocks->secondsSinceBoot, 0);
    // Lengthening the id makes every reboot differ from all the boots before it.
    _clocks->id += " again";
}

} // namespace gulpo::test

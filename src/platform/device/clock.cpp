/*
 * Makes two clocks from one TimeSource. The wall clock converts the system's time directly, while
 * the trusted one adds the time since boot to an anchor, the Unix time at which the device
 * started. The anchor comes from the key-value store if its boot id matches and is worked out
 * afresh otherwise.
 */
#include "platform/device/clock.h"

#include <charconv>

#include "platform/runtime/process_state.h"
#include "platform/storage/prefs.h"

namespace engine {
namespace {

constexpr std::string_view BOOT_ID_KEY = "TrustedClock.bootId";
constexpr std::string_view BOOT_TIME_KEY = "TrustedClock.unixTimeAtBoot";

// The offset is asked for that very moment, so summer time follows the date.
DateTime ToLocal(std::int64_t unixTime) {
    return DateTime::FromUnixTime(unixTime, TimeSource::instance().UtcOffsetMinutesAt(unixTime));
}

std::optional<std::int64_t> LoadAnchor(const std::string& bootId) {
    // Far beyond the calendar's end, and far enough below the type's for any time since boot to be added.
    constexpr std::int64_t LIMIT = std::int64_t{1} << 62;

    const Prefs& prefs = Prefs::instance();
    // Without a boot id, an anchor from an earlier boot could not be told apart.
    if (bootId.empty() || prefs.GetString(BOOT_ID_KEY) != bootId) {
        return std::nullopt;
    }
    const std::string text = prefs.GetString(BOOT_TIME_KEY);
    std::int64_t anchor = 0;
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), anchor).ec == std::errc();
    return isNumber && anchor < LIMIT ? std::optional(anchor) : std::nullopt;
}

} // namespace

TimeSource& TimeSource::instance() {
    return Singleton<TimeSource>::Get();
}

DateTime WallClock::Now() {
    return ToLocal(TimeSource::instance().unixTime());
}

TrustedClock& TrustedClock::instance() {
    return Singleton<TrustedClock>::Get();
}

TrustedClock::TrustedClock() {
    const TimeSource& source = TimeSource::instance();
    _bootId = source.bootId();
    // At wall time 1000 s and 300 s after boot the anchor is 700 s. At 350 s after boot Now gives
    // 1050 s, even if the wall clock was changed meanwhile.
    _unixTimeAtBoot = LoadAnchor(_bootId).value_or(source.unixTime() - source.timeSinceBoot());
}

DateTime TrustedClock::Now() const {
    return ToLocal(_unixTimeAtBoot + TimeSource::instance().timeSinceBoot());
}

void TrustedClock::SaveAnchor() const {
    Prefs& prefs = Prefs::instance();
    prefs.SetString(BOOT_ID_KEY, _bootId);
    prefs.SetString(BOOT_TIME_KEY, std::to_string(_unixTimeAtBoot));
    prefs.Save();
}

} // namespace engine

#pragma once

#include <cstdint>
#include <string>

#include "platform/storage/date_time.h"

namespace engine {

/// The system's clocks, which the two clocks below are made from.
class TimeSource {
public:
    static TimeSource& instance();

    virtual ~TimeSource() = default;

    /// Microseconds since 1970 in UTC, as far as the device's owner has set it right.
    virtual std::int64_t unixTime() const = 0;

    /// Microseconds since the device was switched on, sleep included. Nobody can set it.
    virtual std::int64_t timeSinceBoot() const = 0;

    /// Differs after every restart of the device; empty when the system does not tell.
    virtual std::string bootId() const = 0;

    virtual int UtcOffsetMinutesAt(std::int64_t unixTime) const = 0;
};

/// The device's own clock.
class WallClock {
public:
    static DateTime Now();
};

/// The cheat-resistant clock. It reads the wall clock once after each restart of the device and counts on by itself,
/// also between launches, so setting the wall clock does not move it.
class TrustedClock {
public:
    static TrustedClock& instance();

    /// Carries on from the anchor in the key-value store, if that is from this boot.
    TrustedClock();

    DateTime Now() const;

    /// The game came to the foreground, or is leaving it. Each makes sure that the next launch finds the anchor.
    void StartSession() { SaveAnchor(); }
    void EndSession() { SaveAnchor(); }

private:
    void SaveAnchor() const;

    std::string _bootId;
    std::int64_t _unixTimeAtBoot = 0;
};

} // namespace engine

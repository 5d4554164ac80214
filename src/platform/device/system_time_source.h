/*
 * Implements `TimeSource` on the system's own clocks, holding no state, so each answer comes
 * straight from the system.
 */
#pragma once

#include "platform/device/clock.h"

namespace engine {

/// The clocks of Linux.
class SystemTimeSource final : public TimeSource {
public:
    std::int64_t unixTime() const override;
    std::int64_t timeSinceBoot() const override;
    std::string bootId() const override;
    int UtcOffsetMinutesAt(std::int64_t unixTime) const override;
};

} // namespace engine

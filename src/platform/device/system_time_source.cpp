/*
 * Reads the time, the boot identifier and the time zone from the system afresh at each call. Clock
 * values are in microseconds.
 */
#include "platform/device/system_time_source.h"

#include <ctime>
#include <fstream>

namespace engine {
namespace {

constexpr std::int64_t MICROSECONDS_PER_SECOND = 1'000'000;

std::int64_t ReadMicroseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // 2 s and 500,000 ns give 2,000,500.
    return time.tv_sec * MICROSECONDS_PER_SECOND + time.tv_nsec / 1000;
}

} // namespace

std::int64_t SystemTimeSource::unixTime() const {
    return ReadMicroseconds(CLOCK_REALTIME);
}

std::int64_t SystemTimeSource::timeSinceBoot() const {
    // Unlike CLOCK_MONOTONIC, this clock also counts the time spent suspended.
    return ReadMicroseconds(CLOCK_BOOTTIME);
}

std::string SystemTimeSource::bootId() const {
    std::string id;
    // The id stays empty if the file cannot be read.
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

int SystemTimeSource::UtcOffsetMinutesAt(std::int64_t unixTime) const {
    const std::time_t seconds = unixTime / MICROSECONDS_PER_SECOND;
    std::tm local{};
    // `tm_gmtoff` is in seconds east of UTC: 19,800 gives 330 minutes.
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}

} // namespace engine

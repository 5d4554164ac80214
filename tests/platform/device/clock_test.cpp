/*
 * Checks that trusted time runs on through wall clock changes and relaunches until a reboot, and
 * that the system's time source gives plausible values.
 */
#include <ctime>

#include <gtest/gtest.h>

#include "platform/device/clock.h"
#include "platform/device/system_time_source.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

std::string TrustedNow() {
    return engine::TrustedClock::instance().Now().ToIso();
}

TEST(ClockTest, TheTrustedClockIgnoresTheWallClockUntilTheDeviceRestarts) {
    HeadlessEngine game({.now = "2025-03-05T12:00:00+01:00"});
    engine::TrustedClock::instance().StartSession();

    game.services().MoveWallClock(6 * 3600);
    game.Step(60);
    EXPECT_EQ(engine::WallClock::Now().ToIso(), "2025-03-05T18:00:01+01:00");
    EXPECT_EQ(TrustedNow(), "2025-03-05T12:00:01+01:00");

    game.services().AdvanceClock(59);
    game.Relaunch();
    EXPECT_EQ(TrustedNow(), "2025-03-05T12:01:00+01:00");

    game.services().SetUtcOffset(120);
    EXPECT_EQ(TrustedNow(), "2025-03-05T13:01:00+02:00");

    // A reboot ends the old reckoning and the wall clock counts again: 13:01 plus the six hours it
    // was moved makes 19:01.
    game.services().Reboot();
    game.Relaunch();
    EXPECT_EQ(TrustedNow(), "2025-03-05T19:01:00+02:00");
}

TEST(ClockTest, TheSystemTellsItsTimesAndItsBoot) {
    const engine::SystemTimeSource source;
    // unixTime counts microseconds, hence the division.
    EXPECT_NEAR(source.unixTime() / 1e6, std::time(nullptr), 5);
    EXPECT_GT(source.timeSinceBoot(), 0);
    EXPECT_NE(source.bootId(), "");
}

} // namespace
} // namespace gulpo::test

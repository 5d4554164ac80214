/*
 * Checks dates as text, as moments and as calendar days. Most cases go through ISO text, because
 * it shows the clock, the fraction and the offset at once. Two views of a date are kept apart
 * here: comparing and subtracting dates with offsets works on the instant, while the calendar day
 * is taken from the date as written.
 */
#include <gtest/gtest.h>

#include "platform/storage/date_time.h"
#include "platform/storage/json.h"
#include "platform/storage/locale.h"

namespace gulpo::test {
namespace {

using engine::DateTime;
using engine::Locale;

DateTime Iso(std::string_view text) {
    return DateTime::ParseIso(text).value();
}

TEST(DateTimeTest, IsoTextMakesTheRoundTrip) {
    // These cover both ends of the range, a leap day, an offset below one hour that must keep its
    // minus sign, and text without an offset, which must not gain one.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.05+05:30", "2025-03-05T12:00:00-00:30",
                             "9999-12-31T23:59:59.9999999"}) {
        EXPECT_EQ(engine::Json(text).get<DateTime>().ToIso(), text);
    }
    EXPECT_EQ(engine::Json(DateTime()), "0001-01-01T00:00:00");
    // Digits beyond the seventh are cut off, not rounded, which would end in 8. `Z` comes back as
    // an offset of zero.
    EXPECT_EQ(Iso("2025-03-05T12:00:00.123456789Z").ToIso(), "2025-03-05T12:00:00.1234567+00:00");
}

TEST(DateTimeTest, RejectsWhatIsNoDate) {
    for (const char* text :
         {"", "2025-03-05", "2025-02-29T00:00:00", "0000-01-01T00:00:00", "2025-03-05T24:00:00", "2025-3-05T12:00:00",
          "2025-03-05T12:00:00.", "2025-03-05T12:00:00+1", "2025-03-05T12:00:00+99:00", "2025-03-05T12:00:00 "}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
    EXPECT_ANY_THROW(engine::Json("soon").get<DateTime>());
    EXPECT_ANY_THROW(engine::Json(5).get<DateTime>());
    // 257 - 256 = 1, so a month squeezed into eight bits would pass for January.
    EXPECT_ANY_THROW(DateTime(2025, 257, 1));
}

TEST(DateTimeTest, ArithmeticFollowsTheCalendarAndStopsAtItsEnds) {
    EXPECT_EQ(DateTime(2024, 3, 1, 8).AddDays(-1).ToIso(), "2024-02-29T08:00:00");
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 59).AddSeconds(60.25).ToIso(), "2025-01-01T00:00:00.25");
    EXPECT_EQ(DateTime(2025, 3, 5).dayOfWeek(), engine::DayOfWeek::Wednesday);
    // The default date is the earliest one, so going back stays there; the huge step below stops
    // at the latest in the same way.
    EXPECT_EQ(DateTime().AddMinutes(-15), DateTime());
    EXPECT_EQ(DateTime(2025, 1, 1).AddDays(1e30).ToIso(), "9999-12-31T23:59:59.9999999");
    // The time is in microseconds and the offset in minutes. The instant is 12:00:00.5 UTC on 5
    // March, and 13 hours earlier falls on the day before.
    EXPECT_EQ(DateTime::FromUnixTime(1'741'176'000'500'000, -13 * 60).ToIso(), "2025-03-04T23:00:00.5-13:00");
}

TEST(DateTimeTest, AWaitIgnoresSummerTimeAndADayIgnoresTheZone) {
    const DateTime before = Iso("2025-03-30T01:30:00+01:00");
    const DateTime after = Iso("2025-03-30T03:30:00+02:00");
    // 01:30 at +01:00 is 00:30 UTC and 03:30 at +02:00 is 01:30 UTC: one hour apart, though the
    // clocks differ by two.
    EXPECT_EQ(after.SecondsSince(before), 3600);
    EXPECT_EQ(before.AddHours(1), after);
    EXPECT_LT(after, Iso("2025-03-30T02:00:00Z"));
    EXPECT_EQ(before.date(), after.date());
    // The other date has no offset, so the clock times are compared as written: 03:30 less 03:00
    // is 1800 seconds.
    EXPECT_EQ(after.SecondsSince(DateTime(2025, 3, 30, 3)), 1800);
}

TEST(DateTimeTest, TheShortFormIsTheLocales) {
    const std::vector<std::tuple<const char*, int, const char*>> cases = {
        {"en_US", 0, "3/5/2025 12:07 AM"}, {"en_US", 12, "3/5/2025 12:07 PM"}, {"en_US", 13, "3/5/2025 1:07 PM"},
        {"en_GB", 9, "05/03/2025 09:07"},  {"de_DE", 13, "05.03.2025 13:07"},  {"ja_JP", 13, "2025/03/05 13:07"},
    };
    for (const auto& [locale, hour, text] : cases) {
        const DateTime moment(2025, 3, 5, hour, 7);
        // The 59 seconds are dropped, not rounded up to the next minute, and so parsing the text
        // gives back the whole minute.
        EXPECT_EQ(moment.AddSeconds(59).ToShortString(Locale::Parse(locale)), text);
        EXPECT_EQ(DateTime::ParseShort(text, Locale::Parse(locale)), moment) << text;
    }
    // The parser insists on the locale's own form: no PM for en_GB, a missing AM or PM for en_US,
    // and a year that is not first for ja_JP.
    EXPECT_FALSE(DateTime::ParseShort("3/5/2025 1:07 PM", Locale::Parse("en_GB")));
    EXPECT_FALSE(DateTime::ParseShort("05/03/2025 09:07", Locale::Parse("en_US")));
    EXPECT_FALSE(DateTime::ParseShort("05/03/2025 09:07", Locale::Parse("ja_JP")));
}

} // namespace
} // namespace gulpo::test

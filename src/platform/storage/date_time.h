#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Locale;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A local date and time of the years 1 to 9999; arithmetic stops at their ends.
///
/// One that came from a clock also knows its offset from UTC, and two of those compare and subtract as instants, so
/// summer time or a journey neither stretches nor shortens a wait. To compare days, compare `date()`.
class DateTime {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    /// The zero date: 0001-01-01T00:00:00.
    DateTime() = default;

    /// Throws `Error` when the calendar has no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixTime(std::int64_t microseconds, int utcOffsetMinutes);

    /// Reads what `ToIso` writes, and "Z" as an offset.
    static std::optional<DateTime> ParseIso(std::string_view text);

    /// Reads what `ToShortString` writes for that locale.
    static std::optional<DateTime> ParseShort(std::string_view text, const Locale& locale);

    int year() const;
    int month() const; // 1 .. 12
    int day() const;   // 1 .. 31
    int hour() const;
    int minute() const;
    int second() const;
    DayOfWeek dayOfWeek() const;

    /// Whole days since the zero date.
    int dayNumber() const;

    /// The start of this calendar day, in no time zone.
    DateTime date() const;

    /// Empty for a value that is in no time zone.
    std::optional<int> utcOffsetMinutes() const { return _utcOffsetMinutes; }

    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    [[nodiscard]] DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddHours(days * 24); }

    /// Negative when `earlier` is in fact later.
    double SecondsSince(const DateTime& earlier) const;

    /// The ISO 8601 round-trip form, "2025-03-05T12:00:00.25+01:00"; fraction and offset only where there is one.
    std::string ToIso() const;

    /// The locale's short date, a space and its short time: "3/5/2025 1:07 PM", "05.03.2025 13:07".
    std::string ToShortString(const Locale& locale) const;

    bool operator==(const DateTime& other) const { return TicksSince(other) == 0; }
    std::weak_ordering operator<=>(const DateTime& other) const { return TicksSince(other) <=> 0; }

private:
    static bool Exists(int year, int month, int day, int hour, int minute, int second);

    std::int64_t TicksSince(const DateTime& earlier) const;

    std::int64_t _ticks = 0; // local time since the zero date
    std::optional<int> _utcOffsetMinutes;
};

} // namespace engine

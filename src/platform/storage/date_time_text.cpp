/*
 * Writes a `DateTime` as ISO text or in a locale's short form, and reads both back. The parsers
 * run on a scanner that remembers a failure instead of stopping, so they read all fields in order
 * and ask once, at the end, whether the text matched and was used up. Only then is the calendar
 * asked whether such a moment exists and the value built; otherwise the result is empty. The short
 * form drops seconds, fraction and offset, so only the ISO form brings back an equal value.
 */
#include <array>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/storage/conventions.h"
#include "platform/storage/date_time.h"

namespace engine {
namespace {

// One tick is the seventh decimal of a second, so this must agree with `TICKS_PER_SECOND`.
constexpr int FRACTION_DIGITS = 7;

/// Reads a text from left to right. After the first thing that was not as expected, `succeeded` stays false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    // A token that is not next leaves the text untouched, so a caller can try another in its
    // place, as with " PM" and then " AM".
    bool Accept(std::string_view token) {
        const bool found = _rest.starts_with(token);
        _rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void Require(bool condition) { _failed = _failed || !condition; }

    // Stops after `maxDigits`, and a surplus digit stays for the next step to trip over: of
    // "20255-03", `Number(4, 4)` takes 2025 and the separator then meets "5". Callers ask for four
    // digits at most, so the value cannot overflow.
    int Number(int minDigits, int maxDigits) {
        int value = 0;
        int count = 0;
        for (; count < maxDigits && isAtDigit(); ++count) {
            value = value * 10 + (_rest.front() - '0');
            _rest.remove_prefix(1);
        }
        Require(count >= minDigits);
        return value;
    }

    int NumberAfter(char separator, int minDigits, int maxDigits) {
        // Even without the separator the number is read; the failure is already noted, so its
        // value will not be used.
        Require(Accept({&separator, 1}));
        return Number(minDigits, maxDigits);
    }

    bool isAtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }
    bool succeeded() const { return !_failed && _rest.empty(); }

private:
    std::string_view _rest;
    bool _failed = false;
};

std::int64_t ReadFractionTicks(Scanner& scanner) {
    std::int64_t ticks = 0;
    if (scanner.Accept(".")) {
        scanner.Require(scanner.isAtDigit());
        // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. After seven digits `place` is
        // 0, so further digits are read but add nothing.
        for (std::int64_t place = DateTime::TICKS_PER_SECOND / 10; scanner.isAtDigit(); place /= 10) {
            ticks += scanner.Number(1, 1) * place;
        }
    }
    return ticks;
}

std::optional<int> ReadUtcOffset(Scanner& scanner) {
    if (scanner.Accept("Z")) {
        return 0;
    }
    const bool isBehind = scanner.Accept("-");
    if (!isBehind && !scanner.Accept("+")) {
        // No offset is not a failure here. If other text stands in its place, it stays unread and
        // `succeeded` turns it down.
        return std::nullopt;
    }
    const int hours = scanner.Number(2, 2);
    const int minutes = scanner.NumberAfter(':', 2, 2);
    scanner.Require(hours < 24 && minutes < 60);
    // The sign applies to hours and minutes together: "-03:30" is -210.
    return (isBehind ? -1 : 1) * (hours * 60 + minutes);
}

/// Where the year, the month and the day stand among a short date's three numbers.
struct DatePlaces {
    std::size_t year;
    std::size_t month;
    std::size_t day;
};

DatePlaces PlacesOf(DateOrder order) {
    switch (order) {
    case DateOrder::MonthDayYear:
        // The year is the third number, the month the first and the day the second.
        return {2, 0, 1};
    case DateOrder::DayMonthYear:
        return {2, 1, 0};
    case DateOrder::YearMonthDay:
        break;
    }
    return {0, 1, 2};
}

} // namespace

std::string DateTime::ToIso() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
    if (const std::int64_t fraction = _ticks % TICKS_PER_SECOND; fraction != 0) {
        // The leading zeros carry the place: 5 ticks must become ".0000005", not ".5". Zeros at
        // the end say nothing, so 2,500,000 ticks shrink from ".2500000" to ".25".
        text += fmt::format(".{:0{}}", fraction, FRACTION_DIGITS);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_utcOffsetMinutes) {
        // Split without the sign, or -210 would put a minus into both the hours and the minutes.
        const int minutes = std::abs(*_utcOffsetMinutes);
        text += fmt::format("{}{:02}:{:02}", *_utcOffsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4, 4);
    const int month = scanner.NumberAfter('-', 2, 2);
    const int day = scanner.NumberAfter('-', 2, 2);
    const int hour = scanner.NumberAfter('T', 2, 2);
    const int minute = scanner.NumberAfter(':', 2, 2);
    const int second = scanner.NumberAfter(':', 2, 2);
    const std::int64_t fraction = ReadFractionTicks(scanner);
    const std::optional<int> utcOffset = ReadUtcOffset(scanner);
    if (!scanner.succeeded() || !Exists(year, month, day, hour, minute, second)) {
        return std::nullopt;
    }

    DateTime result(year, month, day, hour, minute, second);
    // The constructor takes whole seconds only. The fraction is below one second, so adding it
    // changes no other field.
    result._ticks += fraction;
    result._utcOffsetMinutes = utcOffset;
    return result;
}

std::string DateTime::ToShortString(const Locale& locale) const {
    const Conventions conventions = Conventions::Of(locale);
    const DatePlaces places = PlacesOf(conventions.dateOrder);
    const int width = conventions.twelveHours ? 1 : 2;

    std::array<std::string, 3> numbers;
    numbers[places.year] = fmt::format("{:04}", year());
    numbers[places.month] = fmt::format("{:0{}}", month(), width);
    numbers[places.day] = fmt::format("{:0{}}", day(), width);
    // Hours 0 and 12 both show as 12, and 13 shows as 1: (13 + 11) % 12 + 1.
    const std::string time = conventions.twelveHours ? fmt::format("{}:{:02} {}", (hour() + 11) % 12 + 1, minute(),
                                                                   hour() < 12 ? "AM" : "PM")
                                                     : fmt::format("{:02}:{:02}", hour(), minute());
    return fmt::format("{1}{0}{2}{0}{3} {4}", conventions.dateSeparator, numbers[0], numbers[1], numbers[2], time);
}

std::optional<DateTime> DateTime::ParseShort(std::string_view text, const Locale& locale) {
    const Conventions conventions = Conventions::Of(locale);
    const DatePlaces places = PlacesOf(conventions.dateOrder);

    Scanner scanner(text);
    // Filled in the order of the text. Each number may have up to four digits, since which one is
    // the year depends on the locale.
    std::array<int, 3> numbers{};
    numbers[0] = scanner.Number(1, 4);
    numbers[1] = scanner.NumberAfter(conventions.dateSeparator, 1, 4);
    numbers[2] = scanner.NumberAfter(conventions.dateSeparator, 1, 4);
    int hour = scanner.NumberAfter(' ', 1, 2);
    const int minute = scanner.NumberAfter(':', 2, 2);
    if (conventions.twelveHours) {
        const bool isAfternoon = scanner.Accept(" PM");
        scanner.Require((isAfternoon || scanner.Accept(" AM")) && hour >= 1 && hour <= 12);
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        hour = hour % 12 + (isAfternoon ? 12 : 0);
    }

    if (!scanner.succeeded() ||
        !Exists(numbers[places.year], numbers[places.month], numbers[places.day], hour, minute, 0)) {
        return std::nullopt;
    }
    return DateTime(numbers[places.year], numbers[places.month], numbers[places.day], hour, minute);
}

} // namespace engine

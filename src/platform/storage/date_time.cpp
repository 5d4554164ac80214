/*
 * Holds a moment as one count of ticks since 0001-01-01, ten million to the second, and derives
 * the calendar and clock fields from it by division. The count is local time; the UTC offset,
 * where there is one, is kept beside it and cancels out when two values that both have one are
 * compared or subtracted. Fields that name no real moment make the constructor throw, while
 * arithmetic that would leave the years 1 to 9999 stops at the nearest end.
 */
#include "platform/storage/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "platform/runtime/error.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t TICKS_PER_MINUTE = 60 * DateTime::TICKS_PER_SECOND;
constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

constexpr chrono::sys_days ZERO_DATE = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days END_DATE = chrono::year(10000) / 1 / 1;
// END_DATE is the first day past the range, so one tick less is the last moment of 9999-12-31.
constexpr std::int64_t LAST_TICK = (END_DATE - ZERO_DATE).count() * TICKS_PER_DAY - 1;
// A default `sys_days` is 1970-01-01, which lies 719,162 days after the zero date.
constexpr std::int64_t UNIX_EPOCH_TICKS = (chrono::sys_days() - ZERO_DATE).count() * TICKS_PER_DAY;

chrono::year_month_day CalendarDay(int dayNumber) {
    return ZERO_DATE + chrono::days(dayNumber);
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, LAST_TICK);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw Error(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - ZERO_DATE;
    _ticks =
        days.count() * TICKS_PER_DAY + hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE + second * TICKS_PER_SECOND;
}

DateTime DateTime::FromUnixTime(std::int64_t microseconds, int utcOffsetMinutes) {
    constexpr std::int64_t TICKS_PER_MICROSECOND = 10;
    constexpr std::int64_t LIMIT = LAST_TICK / TICKS_PER_MICROSECOND;

    DateTime result;
    // The microseconds are clamped before they are multiplied, so that the product and the sum
    // stay within 64 bits; the outer clamp then brings the local time into the calendar.
    result._ticks = ClampTicks(UNIX_EPOCH_TICKS + std::clamp(microseconds, -LIMIT, LIMIT) * TICKS_PER_MICROSECOND +
                               utcOffsetMinutes * TICKS_PER_MINUTE);
    result._utcOffsetMinutes = utcOffsetMinutes;
    return result;
}

int DateTime::year() const {
    return static_cast<int>(CalendarDay(dayNumber()).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(dayNumber()).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(dayNumber()).day()));
}

int DateTime::hour() const {
    return static_cast<int>(_ticks / TICKS_PER_HOUR % 24);
}

int DateTime::minute() const {
    return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60);
}

int DateTime::second() const {
    return static_cast<int>(_ticks / TICKS_PER_SECOND % 60);
}

DayOfWeek DateTime::dayOfWeek() const {
    // `c_encoding` counts from Sunday as 0, so the order of `DayOfWeek` must stay as it is.
    return static_cast<DayOfWeek>(chrono::weekday(CalendarDay(dayNumber())).c_encoding());
}

int DateTime::dayNumber() const {
    return static_cast<int>(_ticks / TICKS_PER_DAY);
}

DateTime DateTime::date() const {
    DateTime result;
    result._ticks = dayNumber() * TICKS_PER_DAY;
    return result;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // One second more than the whole range still reaches from either end to the other, and keeps
    // the product below within 64 bits.
    constexpr double LIMIT = static_cast<double>(LAST_TICK) / TICKS_PER_SECOND + 1;

    // Whole seconds apart from the fraction, because a double cannot hold centuries to the tick.
    double whole = 0;
    // Both parts take the sign of `seconds`. 1.25 splits into 1 and 0.25, which add 10,000,000 and
    // 2,500,000 ticks; -1.25 subtracts the same.
    const double fraction = std::modf(std::clamp(seconds, -LIMIT, LIMIT), &whole);
    DateTime result = *this;
    result._ticks =
        ClampTicks(_ticks + std::llround(whole) * TICKS_PER_SECOND + std::llround(fraction * TICKS_PER_SECOND));
    return result;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(TicksSince(earlier)) / TICKS_PER_SECOND;
}

bool DateTime::Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The plain ranges come first because chrono keeps months and days in a byte and cannot
    // represent large numbers faithfully. `ok` then refuses days that the month lacks, such as 30
    // February.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
           (chrono::year(year) / month / day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
           within(second, 0, 59);
}

std::int64_t DateTime::TicksSince(const DateTime& earlier) const {
    const bool bothAreInstants = _utcOffsetMinutes && earlier._utcOffsetMinutes;
    // 12:00 at +60 and 11:00 at 0 differ by an hour on the clock; the shift of 60 minutes takes
    // that away, so they are equal. If either has no offset, the local clocks are compared as they
    // stand.
    const int zoneShift = bothAreInstants ? *_utcOffsetMinutes - *earlier._utcOffsetMinutes : 0;
    return _ticks - earlier._ticks - zoneShift * TICKS_PER_MINUTE;
}

} // namespace engine

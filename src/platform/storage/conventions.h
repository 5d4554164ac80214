#pragma once

#include <string_view>

namespace engine {

struct Locale;

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

/// How a locale writes numbers and dates. The system's own tables are no help: few of them are installed, and they
/// use separators that the score font lacks.
struct Conventions {
    std::string_view groupSeparator = ",";
    DateOrder dateOrder = DateOrder::DayMonthYear;
    char dateSeparator = '/';
    bool twelveHours = false; // such a locale also drops the leading zeros

    char decimalSeparator() const { return groupSeparator == "," || groupSeparator == "’" ? '.' : ','; }

    static Conventions Of(const Locale& locale);
};

} // namespace engine

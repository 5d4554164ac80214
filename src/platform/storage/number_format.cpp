/*
 * Groups an integer's digits with the locale's separator, and builds the one-decimal form on top
 * of that.
 */
#include "platform/storage/number_format.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/device/device.h"
#include "platform/storage/conventions.h"

namespace engine {

std::string FormatGrouped(std::int64_t value, const Locale& locale) {
    const std::string_view separator = Conventions::Of(locale).groupSeparator;
    const fmt::format_int digits(value);

    std::string text;
    std::size_t remaining = digits.size();
    for (const char digit : std::string_view(digits.data(), digits.size())) {
        text += digit;
        --remaining;
        // Counts the digits still to come: 1234567 gets a separator with six and with three left.
        // The check for '-' keeps -123 from starting with "-,".
        if (digit != '-' && remaining > 0 && remaining % 3 == 0) {
            text += separator;
        }
    }
    return text;
}

std::string FormatGrouped(std::int64_t value) {
    return FormatGrouped(value, Device::instance().locale());
}

std::string FormatTenths(double value) {
    // Rounding before the split lets a carry through: 9.96 becomes 100 tenths, thus 10 and 0.
    const std::int64_t tenths = std::llround(value * 10);
    // The sign is written apart because -0.5 has the whole part 0, which would lose it.
    return fmt::format("{}{}{}{}", tenths < 0 ? "-" : "", FormatGrouped(std::abs(tenths) / 10),
                       Conventions::Of(Device::instance().locale()).decimalSeparator(), std::abs(tenths) % 10);
}

} // namespace engine

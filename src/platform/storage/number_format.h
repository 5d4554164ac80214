#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct Locale;

/// The number in groups of three digits: "1,234,567", "1.234.567", "1’234’567", or with no-break spaces. Anything
/// below a billion fits inside the string object, so a frame of play may call this without allocating.
std::string FormatGrouped(std::int64_t value, const Locale& locale);

/// The same in the device's locale.
std::string FormatGrouped(std::int64_t value);

/// Rounded to one decimal, in the device's locale: "1,234.5", "1.234,5".
std::string FormatTenths(double value);

} // namespace engine

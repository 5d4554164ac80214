/*
 * Splits the arguments into options and values, consuming them from the front. `NextOption`
 * remembers the name and any text after the equals sign; `Value` uses that text, or else takes the
 * next argument. A separate value must be read before `NextOption` is called again, or it is taken
 * for an option.
 */
#include "platform/runtime/command_line.h"

#include <charconv>

#include <fmt/core.h>

#include "platform/runtime/error.h"

namespace engine {
namespace {

constexpr PixelSize SMALLEST_SCREEN{240, 320};
constexpr int LONGEST_SIDE = 4096;

/// 0 for anything but a whole number.
int ParseLength(std::string_view text) {
    int length = 0;
    const char* end = text.data() + text.size();
    // Trailing characters, as in "12a", stop the parse before `end`. Empty or overflowing text
    // leaves `length` at 0.
    return std::from_chars(text.data(), end, length).ptr == end ? length : 0;
}

} // namespace

std::string_view CommandLine::TakeArgument() {
    const std::string_view argument = _arguments.front();
    _arguments = _arguments.subspan(1);
    return argument;
}

std::optional<std::string_view> CommandLine::NextOption() {
    if (_arguments.empty()) {
        return std::nullopt;
    }
    const std::string_view argument = TakeArgument();
    const std::size_t equals = argument.find('=');
    _option = argument.substr(0, equals);
    // For "--name=" this is an empty value and not a missing one, so `Value` throws instead of
    // taking the next argument.
    _attachedValue = equals == std::string_view::npos ? std::nullopt : std::optional(argument.substr(equals + 1));
    return _option;
}

std::string_view CommandLine::Value() {
    const std::string_view value = _attachedValue ? *_attachedValue : _arguments.empty() ? "" : TakeArgument();
    if (value.empty()) {
        throw StartupError(fmt::format("{} needs a value; see --help.", _option));
    }
    return value;
}

PixelSize CommandLine::SizeValue() {
    const std::string_view value = Value();
    const std::size_t cross = value.find('x');
    // Without the check for `npos`, a lone "640" would pass as 640x640, because `npos + 1` wraps
    // to 0.
    const PixelSize size{ParseLength(value.substr(0, cross)),
                         cross == std::string_view::npos ? 0 : ParseLength(value.substr(cross + 1))};
    // The width needs no upper limit of its own, since it may not exceed the height.
    if (size.width < SMALLEST_SCREEN.width || size.height < SMALLEST_SCREEN.height || size.width > size.height ||
        size.height > LONGEST_SIDE) {
        throw StartupError(
            fmt::format("{} takes a portrait size such as 640x1136, from {}x{} to {} pixels high, not {}.", _option,
                        SMALLEST_SCREEN.width, SMALLEST_SCREEN.height, LONGEST_SIDE, value));
    }
    return size;
}

void CommandLine::RejectOption() const {
    throw StartupError(fmt::format("There is no option {}; see --help.", _option));
}

} // namespace engine

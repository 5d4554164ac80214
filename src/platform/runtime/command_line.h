#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/device/screen.h"

namespace engine {

/// Walks a program's options, given as "--name value" or "--name=value". Mistakes throw `StartupError`.
class CommandLine {
public:
    CommandLine(int argc, char** argv) : _arguments(argv + 1, argv + argc) {}

    /// The next option's name, until there are no more.
    std::optional<std::string_view> NextOption();

    /// The value of the option that was just read.
    std::string_view Value();

    /// A value such as "640x1136", which must be a portrait size.
    PixelSize SizeValue();

    [[noreturn]] void RejectOption() const;

private:
    std::string_view TakeArgument();

    std::span<char*> _arguments;
    std::string_view _option;
    std::optional<std::string_view> _attachedValue;
};

} // namespace engine

// Plays the real game without a window, from commands on standard input. See docs/TOOLS.md.

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "driver.h"
#include "platform/runtime/command_line.h"
#include "platform/runtime/error.h"

namespace {

using gulpo::test::LaunchOptions;

constexpr const char* HELP = R"(Usage: gulpo-drive [OPTION]... < COMMANDS
Runs the game at exactly 60 frames a second, and answers each command with one line of JSON.

  --size WxH      the screen in pixels (default: 640x1136)
  --data-dir DIR  where to keep the saves (default: a temporary folder)
  --seed N        the source of unseeded randomness (default: 1)
  --now TIME      the local time at the start (default: 2025-03-05T12:00:00)

The language comes from LANG. The commands:
  step N | down X Y | move X Y | up | back | pause | focus | shot FILE | nodes | state
  layout ID SEED DIFFICULTY BUDGET PULSE
)";

// The whole text must be a number: "12x" stops short of the end and an empty text fails to parse,
// and both are refused. Values outside 32 bits wrap round in the cast, so -1 becomes 4294967295.
std::uint32_t ParseSeed(std::string_view text) {
    std::int64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw engine::StartupError("--seed takes a whole number.");
    }
    return static_cast<std::uint32_t>(seed);
}

/// Empty when only the help was asked for.
std::optional<LaunchOptions> ReadOptions(engine::CommandLine commandLine) {
    LaunchOptions options{.echoLog = true};
    // getenv gives null when the variable is unset, and then the default locale of LaunchOptions
    // stays.
    if (const char* locale = std::getenv("LANG")) {
        options.locale = locale;
    }
    while (const auto option = commandLine.NextOption()) {
        if (option == "--size") {
            const engine::PixelSize size = commandLine.SizeValue();
            options.pixelWidth = size.width;
            options.pixelHeight = size.height;
        } else if (option == "--data-dir") {
            options.dataFolder = commandLine.Value();
        } else if (option == "--seed") {
            options.seed = ParseSeed(commandLine.Value());
        } else if (option == "--now") {
            options.now = commandLine.Value();
        } else if (option == "--help") {
            std::cout << HELP;
            // Options after --help are not read, and main then ends with success without launching
            // the game.
            return std::nullopt;
        } else {
            commandLine.RejectOption();
        }
    }
    return options;
}

} // namespace

// Builds one Driver and keeps it for the whole input, so the commands act one after another on the
// same launch. The end of the input ends the loop and closes the game. An exception that gets out
// of the options, the launch or an answer ends the program with a message on the error stream,
// which keeps the standard output free of it.
int main(int argc, char** argv) {
    try {
        if (const auto options = ReadOptions({argc, argv})) {
            gulpo::drive::Driver driver(*options);
            for (std::string line; std::getline(std::cin, line);) {
                // The flush matters to a caller on a pipe that waits for this answer before it
                // sends its next command. With a plain newline the answer could sit in the buffer
                // and both sides would wait.
                std::cout << driver.Answer(line) << std::endl;
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "gulpo-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

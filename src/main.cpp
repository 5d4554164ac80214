/*
 * Reads the command line, then opens the game's window on its start scene. Errors thrown on the
 * way end up in main, which prints them and reports failure to the shell.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <fmt/core.h>

#include "core/app/start_scene.h"
#include "platform/runtime/application.h"
#include "platform/runtime/command_line.h"
#include "platform/runtime/main_loop.h"

namespace {

constexpr const char* HELP = R"(Usage: gulpo [OPTION]...
Hold the mouse button or a finger down, and steer around the monsters. Escape goes back.

  --size WxH      the game's screen in pixels (default: 640x1136, or 1080x1920 on a tall display)
  --data-dir DIR  where to keep the saves (default: $XDG_DATA_HOME/gulpo)
  --help          show this text
  --version       show the version
)";

void Run(engine::CommandLine commandLine) {
    engine::WindowOptions window{.title = "Gulpo", .screenSize = std::nullopt};
    std::filesystem::path dataFolder;
    // Options take effect in the order given. A repeated one overrides the earlier value, and help
    // or version returns at once, so nothing after it is read and no window opens.
    while (const auto option = commandLine.NextOption()) {
        if (option == "--size") {
            window.screenSize = commandLine.SizeValue();
        } else if (option == "--data-dir") {
            dataFolder = commandLine.Value();
        } else if (option == "--help") {
            return fmt::print("{}", HELP);
        } else if (option == "--version") {
            return fmt::print("Gulpo {}\n", engine::Application::version());
        } else {
            commandLine.RejectOption();
        }
    }
    // An empty path means that no folder was chosen, so the platform's default is looked up only
    // then.
    engine::RunInWindow(window, dataFolder.empty() ? engine::DefaultDataFolder("gulpo") : dataFolder,
                        gulpo::LoadStartScene);
}

} // namespace

// Reaching the end without a return statement counts as success in main.
int main(int argc, char** argv) {
    try {
        Run({argc, argv});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gulpo: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

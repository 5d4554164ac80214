#pragma once

#include <filesystem>
#include <string_view>

namespace gulpo::bench {

/// With this and a data folder for its arguments, the program is the game instead of its benchmarks.
constexpr std::string_view BE_THE_GAME = "--be-the-game";

/// Launches the game exactly as `gulpo` does, plays one run and quits. It writes an empty line when the first frame is
/// on the screen, and in the end its peak memory in KiB.
void BeTheGame(const std::filesystem::path& dataFolder);

} // namespace gulpo::bench

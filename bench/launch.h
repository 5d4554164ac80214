#pragma once

#include <filesystem>
#include <string_view>

namespace gulpo::bench {

/// With this and a data folder for its arguments, the program is the game instead of its benchmarks.
constexpr std::string_view BE_THE_GAME = "--be-the-game";

/// Launches the game in a 640x1136 window as `gulpo` does, but silent in its log and with a veteran's records, plays
/// one run and quits. It writes an empty line when the first frame is on the screen, and in the end its peak memory in
/// KiB.
void BeTheGame(const std::filesystem::path& dataFolder);

} // namespace gulpo::bench

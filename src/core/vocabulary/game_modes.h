#pragma once

#include <string_view>

namespace gulpo {

/// Saved by value.
enum class GameModes {
    Normal,    ///< endless, with a fresh seed for every run
    Daily,     ///< seeded by the date, three attempts a day
    Challenge, ///< of a fixed length, from the challenge catalogue
};

constexpr std::string_view NameOf(GameModes mode) {
    return mode == GameModes::Normal ? "Normal" : mode == GameModes::Daily ? "Daily" : "Challenge";
}

} // namespace gulpo

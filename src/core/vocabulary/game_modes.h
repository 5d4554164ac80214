#pragma once

namespace gulpo {

/// Saved by value.
enum class GameModes {
    Normal,    ///< endless, with a fresh seed for every run
    Daily,     ///< seeded by the date, three attempts a day
    Challenge, ///< of a fixed length, from the challenge catalogue
};

} // namespace gulpo

#pragma once

#include <stdexcept>

namespace engine {

/// A programming error, such as asking for an atlas element that does not exist. Game code does not catch it.
class Error : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The program cannot run here. The message is one line that tells the player what to do about it.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine

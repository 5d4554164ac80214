#pragma once

#include <memory>

#include "platform/audio/mixer.h"

namespace engine {

/// Null when there is no sound card.
std::unique_ptr<Mixer> OpenSoundCard();

/// The same mixer, playing into memory. Null when OpenAL cannot do that.
std::unique_ptr<Mixer> OpenLoopback(int sampleRate);

} // namespace engine

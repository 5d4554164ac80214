#pragma once

#include <array>
#include <limits>

#include "platform/audio/mixer.h"

namespace engine {

/// Reads no file and makes no sound. It cannot know how long a clip is, so each lasts a second.
class SilentMixer final : public Mixer {
public:
    bool Prepare(const std::filesystem::path& file, bool /*stream*/) override {
        std::error_code ignored;
        return std::filesystem::is_regular_file(file, ignored);
    }

    void Load(int channel, const std::filesystem::path& /*file*/, bool /*stream*/, bool loop) override {
        _secondsLeft[channel] = loop ? std::numeric_limits<float>::infinity() : 1;
    }

    bool Service(int channel, float deltaTime) override {
        _secondsLeft[channel] -= deltaTime;
        return _secondsLeft[channel] > 0;
    }

    void Unload(int /*channel*/) override {}
    void Control(int /*channel*/, bool /*running*/, float /*gain*/, float /*pitch*/) override {}
    void SetSuspended(bool /*suspended*/) override {}
    void Render(std::span<float> /*stereoSamples*/) override {}

private:
    std::array<float, CHANNEL_COUNT> _secondsLeft{};
};

} // namespace engine

#pragma once

#include <filesystem>
#include <span>

namespace engine {

/// Plays sound files on numbered channels.
class Mixer {
public:
    static constexpr int CHANNEL_COUNT = 32;

    virtual ~Mixer() = default;

    /// Readies a file for `Load`; false when it cannot be read. One that is not streamed is decoded now.
    virtual bool Prepare(const std::filesystem::path& file, bool stream) = 0;

    /// Puts a prepared file on a channel, at its beginning and not yet running.
    virtual void Load(int channel, const std::filesystem::path& file, bool stream, bool loop) = 0;
    virtual void Unload(int channel) = 0;

    virtual void Control(int channel, bool running, float gain, float pitch) = 0;

    /// Keeps a running channel supplied. False once it has played to its end.
    virtual bool Service(int channel, float deltaTime) = 0;

    virtual void SetSuspended(bool suspended) = 0;

    /// Only a mixer that plays into memory writes anything.
    virtual void Render(std::span<float> stereoSamples) = 0;
};

} // namespace engine

#pragma once

#include <cstdint>

namespace engine {

struct AudioItem;
class Mixer;

/// One channel of the mixer and what it is playing: the delay before it, its pitch and volume, and its fades.
class Voice {
public:
    struct Request {
        AudioItem* item = nullptr;
        int clip = 0;
        float delay = 0;
        float pitch = 1;
        float volume = 1;
        bool isMusic = false;
        std::uint64_t serial = 0; // tells this playing from all others, and is higher for a later one
    };

    Voice(Mixer& mixer, int channel) : _mixer(&mixer), _channel(channel) {}

    /// Ends what was playing. The request begins in the first `Advance` that finds its delay over.
    void Assign(const Request& request);

    /// True when the sound began in this step.
    bool Advance(float deltaTime);

    void Stop(float fade);
    void Pause(float fade);
    void Resume(float fade);

    /// Keeps the sound silent and in its place, whether or not it is paused as well.
    void SetHeld(bool held);

    void SetPitch(float pitch);
    void SetVolume(float volume);

    /// Hands the mixer the pitch, the gain and whether to run.
    void Apply();

    const Request& request() const { return _request; }
    bool isFree() const { return _request.item == nullptr; }
    bool isRunning() const { return _begun && !_held && !isPaused(); }

private:
    enum class Heading { Play, Pause, Stop };

    void FadeTo(Heading heading, float seconds);
    void Settle();
    void Release();
    bool isPaused() const { return _heading == Heading::Pause && _level <= 0; }

    Mixer* _mixer;
    int _channel;
    Request _request;
    Heading _heading = Heading::Play;
    float _level = 1;     // of the fade, 0 .. 1
    float _fadeSpeed = 0; // levels per second, negative on the way out
    bool _begun = false;
    bool _held = false;
};

/// One playing of an audio item. It is false, and does nothing, once that has ended.
class Sound {
public:
    Sound() = default;
    explicit Sound(Voice* voice) : _voice(voice), _serial(voice ? voice->request().serial : 0) {}

    explicit operator bool() const { return voice() != nullptr; }

    /// A factor on the clip's speed, in place of the item's random variation.
    float pitch() const;
    void SetPitch(float pitch) const;

    /// A factor on the volumes of the item and its category.
    float volume() const;
    void SetVolume(float volume) const;

private:
    friend class Audio;

    Voice* voice() const { return _voice && _voice->request().serial == _serial ? _voice : nullptr; }

    Voice* _voice = nullptr;
    std::uint64_t _serial = 0;
};

} // namespace engine

/*
 * Takes one mixer channel through the life of a sound: assigned, waiting out its delay, loaded,
 * and released when it ends or has faded out. Advance drives this and has to be called in every
 * time step. Changes to volume, pitch or fade reach the mixer through Apply, and a Sound reaches
 * its voice only while their serials match.
 */
#include "platform/audio/voice.h"

#include <algorithm>

#include "platform/audio/audio_catalogue.h"
#include "platform/audio/mixer.h"

namespace engine {
namespace {

constexpr float LOWEST_PITCH = 0.01f;

} // namespace

void Voice::Assign(const Request& request) {
    Release();
    _request = request;
}

bool Voice::Advance(float deltaTime) {
    // Only a running sound is serviced, so a paused or held one is not taken for finished.
    if (isRunning() && !_mixer->Service(_channel, deltaTime)) {
        Release();
    }
    _level = std::clamp(_level + _fadeSpeed * deltaTime, 0.0f, 1.0f);
    Settle();
    if (_begun || isFree() || isPaused()) {
        return false;
    }

    // The delay stands still during a pause but runs on while held; the sound then begins once it
    // is let go.
    _request.delay -= deltaTime;
    if (_request.delay > 0 || _held) {
        return false;
    }
    _mixer->Load(_channel, _request.item->clips[_request.clip], _request.item->stream, _request.isMusic);
    // Must be set before Apply, which does nothing until then.
    _begun = true;
    Apply();
    return true;
}

void Voice::Stop(float fade) {
    // What is not running cannot be heard fading, so it ends at once.
    FadeTo(Heading::Stop, isRunning() ? fade : 0);
}

void Voice::Pause(float fade) {
    if (_heading != Heading::Stop) {
        FadeTo(Heading::Pause, isRunning() ? fade : 0);
    }
}

void Voice::Resume(float fade) {
    // The level rises from where the pause left it: from 0.4, a fade of 1 second is done after
    // 0.6.
    if (_heading == Heading::Pause) {
        FadeTo(Heading::Play, fade);
    }
}

void Voice::SetHeld(bool held) {
    _held = held;
    Apply();
}

void Voice::SetPitch(float pitch) {
    _request.pitch = std::max(LOWEST_PITCH, pitch);
    Apply();
}

void Voice::SetVolume(float volume) {
    _request.volume = std::clamp(volume, 0.0f, 1.0f);
    Apply();
}

void Voice::Apply() {
    if (_begun) {
        const AudioItem& item = *_request.item;
        // With a fade level of 0.5, a request at 0.8, an item at 1 and a category at 0.5, the gain
        // is 0.2.
        const float gain = _level * _request.volume * item.volume * item.category->volume;
        _mixer->Control(_channel, isRunning(), gain, _request.pitch);
    }
}

void Voice::FadeTo(Heading heading, float seconds) {
    const bool isRising = heading == Heading::Play;
    _heading = heading;
    if (seconds > 0) {
        _fadeSpeed = (isRising ? 1.0f : -1.0f) / seconds;
    } else {
        _fadeSpeed = 0;
        _level = isRising ? 1 : 0;
    }
    Settle();
}

void Voice::Settle() {
    if (_heading == Heading::Stop && _level <= 0) {
        Release();
    }
    Apply();
}

// Starting over as a new voice also resets the serial to 0, which makes the Sounds of this playing
// false.
void Voice::Release() {
    if (_begun) {
        _mixer->Unload(_channel);
    }
    *this = Voice(*_mixer, _channel);
}

float Sound::pitch() const {
    return voice() ? voice()->request().pitch : 0;
}

void Sound::SetPitch(float pitch) const {
    if (Voice* playing = voice()) {
        playing->SetPitch(pitch);
    }
}

float Sound::volume() const {
    return voice() ? voice()->request().volume : 0;
}

void Sound::SetVolume(float volume) const {
    if (Voice* playing = voice()) {
        playing->SetVolume(volume);
    }
}

} // namespace engine

/*
 * Plays catalogue items on a fixed set of voices, one for each mixer channel. A request picks a
 * clip and a pitch, takes over a voice and starts it; Update then moves each busy voice through
 * its delay and fades. Music runs on the same voices, and the handle in _music marks which one is
 * the current track. That mark protects the voice from being taken for an effect and directs the
 * pause, resume and stop calls for music.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/openal_mixer.h"
#include "platform/audio/silent_mixer.h"
#include "platform/runtime/log.h"
#include "platform/runtime/process_state.h"

namespace engine {
namespace {

/// How long a track takes to make way for the next.
constexpr float MUSIC_HANDOVER = 0.25f;

/// Too short to hear as a fade, and long enough to avoid a click.
constexpr float DECLICK_FADE = 0.03f;

std::unique_ptr<Mixer> OpenMixer(AudioOutput output) {
    if (output != AudioOutput::Silent) {
        auto mixer = output == AudioOutput::SoundCard ? OpenSoundCard() : OpenLoopback(Audio::LOOPBACK_SAMPLE_RATE);
        if (mixer) {
            return mixer;
        }
        // Reached only when a device or loopback was asked for and could not be opened. The game
        // then goes on with the silent mixer instead of failing.
        LogWarning("No sound card was found, so the game plays in silence; connect one and start it again for sound.");
    }
    return std::make_unique<SilentMixer>();
}

} // namespace

Audio& Audio::instance() {
    return Singleton<Audio>::Get();
}

Audio::Audio(AudioOutput output) : _mixer(OpenMixer(output)), _catalogue(AudioCatalogue::Load()) {
    // Handles are made from pointers into this vector, so it must not grow once sounds can be
    // played.
    for (int channel = 0; channel < Mixer::CHANNEL_COUNT; ++channel) {
        _voices.emplace_back(*_mixer, channel);
    }
    for (auto& entry : _catalogue.items) {
        // Unreadable clips are dropped here, so a random pick cannot land on one. An item that
        // loses all its clips is later treated like an unknown id.
        std::erase_if(entry.second.clips, [&](const std::filesystem::path& clip) {
            const bool isReadable = _mixer->Prepare(clip, entry.second.stream);
            if (!isReadable) {
                LogWarning("Cannot read the sound {}; build or install the game again.", clip.string());
            }
            return !isReadable;
        });
    }
}

// Defined here because the header only declares Mixer, and destroying it through a unique_ptr
// needs the full type.
Audio::~Audio() = default;

void Audio::Update(float deltaTime) {
    for (Voice& voice : _voices) {
        if (!_suspended && !voice.isFree()) {
            Advance(voice, deltaTime);
        }
    }
}

void Audio::SetSuspended(bool suspended) {
    // The mixer hears only of real changes, so repeating the same value does nothing.
    if (std::exchange(_suspended, suspended) != suspended) {
        _mixer->SetSuspended(suspended);
    }
}

Sound Audio::Play(std::string_view id, float delay) {
    return Start(id, delay, false);
}

void Audio::Stop(std::string_view id) {
    for (Voice& voice : _voices) {
        if (!voice.isFree() && voice.request().item->id == id) {
            voice.Stop(DECLICK_FADE);
        }
    }
    // Forgets the track as well, so that currentMusic no longer names it while it fades out.
    if (currentMusic() == id) {
        _music = {};
    }
}

Sound Audio::PlayMusic(std::string_view id, float delay) {
    // Stopping first empties _music, so the old track loses its protection and its voice may be
    // taken even during the handover. An unknown id therefore ends the old track and leaves no
    // current one.
    StopMusic(MUSIC_HANDOVER);
    // _music is set only after Start returns, so a listener to Started that asks for the current
    // music during this call does not get the new track yet.
    _music = Start(id, delay, true);
    return _music;
}

void Audio::StopMusic(float fade) {
    if (Voice* voice = std::exchange(_music, {}).voice()) {
        voice->Stop(fade);
    }
}

void Audio::PauseMusic(float fade) {
    if (Voice* voice = _music.voice()) {
        voice->Pause(fade);
    }
}

void Audio::ResumeMusic(float fade) {
    if (Voice* voice = _music.voice()) {
        voice->Resume(fade);
    }
}

void Audio::SetMusicEnabled(bool enabled) {
    _musicEnabled = enabled;
    for (Voice& voice : _voices) {
        // Goes by the request and not by _music, so that a track still fading out is held too.
        if (voice.request().isMusic) {
            voice.SetHeld(!enabled);
        }
    }
}

void Audio::PauseAll(float fade) {
    for (Voice& voice : _voices) {
        voice.Pause(fade);
    }
}

void Audio::ResumeAll(float fade) {
    for (Voice& voice : _voices) {
        voice.Resume(fade);
    }
}

float Audio::CategoryVolume(std::string_view category) const {
    const auto entry = _catalogue.categories.find(category);
    return entry == _catalogue.categories.end() ? 0 : entry->second.volume;
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    const auto entry = _catalogue.categories.find(category);
    if (entry == _catalogue.categories.end()) {
        LogWarning("There is no audio category {}", category);
        return;
    }
    entry->second.volume = std::clamp(volume, 0.0f, 1.0f);
    for (Voice& voice : _voices) {
        voice.Apply();
    }
}

int Audio::ClipCount(std::string_view id) const {
    const AudioItem* item = _catalogue.FindItem(id);
    return item ? static_cast<int>(item->clips.size()) : 0;
}

bool Audio::ReplaceClip(std::string_view id, int index, const std::filesystem::path& file) {
    AudioItem* item = _catalogue.FindItem(id);
    // Preparing the file comes last, so it is tried only for a clip that exists, and a failure
    // leaves the item as it was.
    if (!item || index < 0 || index >= std::ssize(item->clips) || !_mixer->Prepare(file, item->stream)) {
        return false;
    }
    item->clips[index] = file;
    return true;
}

std::string_view Audio::currentMusic() const {
    if (const Voice* voice = _music.voice()) {
        return voice->request().item->id;
    }
    return {};
}

bool Audio::isMusicPlaying() const {
    return _music && _music.voice()->isRunning();
}

int Audio::TimesPlayed(std::string_view id) const {
    const AudioItem* item = _catalogue.FindItem(id);
    return item ? item->timesPlayed : 0;
}

Sound Audio::Find(std::string_view id) {
    Voice* newest = nullptr;
    for (Voice& voice : _voices) {
        const bool matches = !voice.isFree() && voice.request().item->id == id;
        // Serials grow with each start, so the highest belongs to the newest playing.
        if (matches && (!newest || voice.request().serial > newest->request().serial)) {
            newest = &voice;
        }
    }
    return Sound(newest);
}

std::vector<float> Audio::RenderMix(int frames) {
    // Two samples per frame: 441 frames give 882 values. They start at zero, which is what a
    // suspended game returns.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    if (!_suspended) {
        _mixer->Render(samples);
    }
    return samples;
}

Sound Audio::Start(std::string_view id, float delay, bool isMusic) {
    AudioItem* item = _catalogue.FindItem(id);
    if (!item || item->clips.empty()) {
        LogWarning("There is no audio item {}", id);
        return {};
    }

    // Both ends of the range are included, hence the minus 1: three clips draw 0, 1 or 2.
    const int clip = std::uniform_int_distribution(0, static_cast<int>(item->clips.size()) - 1)(_random);
    const float semitones = item->pitchVariation * std::uniform_real_distribution(-1.0f, 1.0f)(_random);
    Voice& voice = TakeVoice();
    // Twelve semitones double the pitch. With a variation of 2 the draw lies between -2 and 2,
    // which gives factors from about 0.89 to 1.12.
    voice.Assign({.item = item,
                  .clip = clip,
                  .delay = delay,
                  .pitch = std::exp2(semitones / 12),
                  .isMusic = isMusic,
                  .serial = ++_playCount});
    voice.SetHeld(isMusic && !_musicEnabled);

    // Taken before Advance, which can emit Started; a listener may call Play from there and so
    // reassign voices.
    const Sound sound(&voice);
    // With no time passing, a sound without a delay begins now and does not wait for the next
    // Update.
    Advance(voice, 0);
    return sound;
}

/// A free voice or else the oldest, but never the current track's.
Voice& Audio::TakeVoice() {
    // False sorts before true, so the music voice comes last whatever its serial. Among (false,
    // 7), (false, 4) and (true, 2) the voice with serial 4 is taken.
    return *std::ranges::min_element(_voices, {}, [this](const Voice& voice) {
        return std::pair(&voice == _music.voice(), voice.request().serial);
    });
}

void Audio::Advance(Voice& voice, float deltaTime) {
    if (voice.Advance(deltaTime)) {
        AudioItem& item = *voice.request().item;
        // Counted before the signal, so that listeners already see the new number.
        ++item.timesPlayed;
        Started.Emit(item.id);
    }
}

} // namespace engine

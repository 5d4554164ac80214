#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "platform/audio/audio_catalogue.h"
#include "platform/audio/voice.h"
#include "platform/runtime/signal.h"

namespace engine {

class Mixer;

enum class AudioOutput {
    Silent,    // opens no device and decodes nothing
    SoundCard, // or silence where there is none
    Loopback,  // mixes into memory; see `Audio::RenderMix`
};

/// Plays the items of the asset "Audio/items.json" by their ids: any number of effects, and one music track.
/// Delays and fades are in seconds. An id that no item has is logged and plays nothing.
class Audio {
public:
    static constexpr int LOOPBACK_SAMPLE_RATE = 44100;

    static Audio& instance();

    explicit Audio(AudioOutput output = AudioOutput::Silent);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Runs the delays and fades and feeds the streams. Only the application calls this.
    void Update(float deltaTime);

    /// Holds everything where it is and rests the sound card, for as long as the game is in the background.
    void SetSuspended(bool suspended);

    /// Plays one of the item's clips. The result is false when nothing will play.
    Sound Play(std::string_view id, float delay = 0);

    /// Stops every playing of that item, also those still waiting out their delay.
    void Stop(std::string_view id);

    /// Loops the track from its beginning, in place of the current one.
    Sound PlayMusic(std::string_view id, float delay = 0);
    void StopMusic(float fade = 0);
    void PauseMusic(float fade = 0);
    void ResumeMusic(float fade = 0);

    /// The music switch. While it is off the current track waits, and it is heard once the switch is on again.
    bool musicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool enabled);

    /// Everything that is playing at this moment, music included.
    void PauseAll(float fade = 0);
    void ResumeAll(float fade = 0);

    float CategoryVolume(std::string_view category) const;
    void SetCategoryVolume(std::string_view category, float volume);

    /// How many clips the item picks from; 0 when there is no such item.
    int ClipCount(std::string_view id) const;

    /// Puts a sound file in the place of one of an item's clips. False, and nothing changes, when there is no such
    /// clip or the file cannot be read.
    bool ReplaceClip(std::string_view id, int index, const std::filesystem::path& file);

    /// The track last asked for, from the request until it is stopped; otherwise empty.
    std::string_view currentMusic() const;

    /// The current track is past its delay, not paused and not switched off.
    bool isMusicPlaying() const;

    /// How often the item has begun to play; a delayed one counts once its delay is over.
    int TimesPlayed(std::string_view id) const;

    /// The newest playing of that item that has not ended. On the silent output an effect lasts one second.
    Sound Find(std::string_view id);

    /// The next frames of the loopback output, as left and right samples in turn; zeros on the other outputs.
    std::vector<float> RenderMix(int frames);

    /// An item, given by its id, begins to play.
    Signal<std::string_view> Started;

private:
    Sound Start(std::string_view id, float delay, bool isMusic);
    Voice& TakeVoice();
    void Advance(Voice& voice, float deltaTime);

    std::unique_ptr<Mixer> _mixer;
    AudioCatalogue _catalogue;
    std::vector<Voice> _voices;
    Sound _music;
    std::uint64_t _playCount = 0;
    std::minstd_rand _random; // its own, so that sound never shifts the game's random draws
    bool _musicEnabled = true;
    bool _suspended = false;
};

} // namespace engine

#pragma once

#include <filesystem>
#include <string_view>

namespace gulpo {

/// Plays the game's sounds and music by id. An id that no audio item has plays nothing. Times are in seconds.
class SoundPlayer {
public:
    /// The volume categories.
    static constexpr std::string_view SOUND_FXS = "Sound FXs";
    static constexpr std::string_view MUSIC = "Music";

    static SoundPlayer& instance();

    /// Readies the audio items, so that the first sound does not have to.
    void Init();

    void PlaySound(std::string_view soundId);
    void PlaySound(std::string_view soundId, float pitch, float volume);
    void PlaySoundDelayed(std::string_view soundId, float delay);
    void PlaySoundDelayed(std::string_view soundId, float delay, float pitch);
    void StopSound(std::string_view soundId);

    /// From its beginning, in place of the current track.
    void PlayMusic(std::string_view soundId, float delay = 0);

    /// These fade.
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();

    /// The same for everything that plays.
    void Pause();
    void Resume();

    void SetVolume(std::string_view categoryId, float volume);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

    /// For trying out new sounds: each .ogg or .wav file in the folder replaces the clip that it is named after.
    void ReloadSounds(const std::filesystem::path& folder = "./");
};

} // namespace gulpo

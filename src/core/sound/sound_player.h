#pragma once

#include <filesystem>
#include <string_view>

#include "platform/runtime/task.h"

namespace gulpo {

/// Plays the game's sounds and music by id. An id that no audio item has plays nothing. Times are in seconds.
class SoundPlayer {
public:
    /// The volume categories.
    static constexpr std::string_view SOUND_FXS = "Sound FXs";
    static constexpr std::string_view MUSIC = "Music";

    /// How long "Trail" waits after a trail is bought or won, so that it follows the sound of the unlock itself.
    static constexpr float TRAIL_SOUND_DELAY = 0.25f;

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

    /// For trying out new sounds: starts a `loadFile` for each sound file in the folder.
    void ReloadSounds(const std::filesystem::path& absolutePath = "./");

    /// In the next frame, puts the file in the place of the clip that it is named after, and logs how that went.
    ///
    /// "Hit.ogg" and "Dialog_Open.ogg" are those items' first clips, "Nomf_1.wav" and "Dialog_Open_1.ogg" their second.
    /// Of a name with three or more parts, the two before the last make the id.
    static engine::Task loadFile(std::filesystem::path path);

    static bool ValidFileType(std::string_view filename);
    static bool IsInt(std::string_view str);
};

} // namespace gulpo

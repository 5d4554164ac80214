/*
 * Forwards the game's sound calls to the shared Audio object, adding the fade time and the
 * category names that callers would otherwise have to repeat. It has no data members, so what is
 * playing and how loud is not recorded here.
 */
#include "core/sound/sound_player.h"

#include "platform/audio/audio.h"
#include "platform/runtime/process_state.h"

namespace gulpo {

using engine::Audio;

namespace {

constexpr float FADE_TIME = 0.5f;

} // namespace

SoundPlayer& SoundPlayer::instance() {
    return engine::Singleton<SoundPlayer>::Get();
}

void SoundPlayer::Init() {
    // Called for its side effect alone: asking for the instance is what gets the audio ready.
    Audio::instance();
}

void SoundPlayer::PlaySound(std::string_view soundId) {
    Audio::instance().Play(soundId);
}

void SoundPlayer::PlaySound(std::string_view soundId, float pitch, float volume) {
    // Play may yield no sound, as for an unknown id, and then there is nothing to set a pitch or
    // volume on.
    if (engine::Sound sound = Audio::instance().Play(soundId)) {
        sound.SetPitch(pitch);
        sound.SetVolume(volume);
    }
}

void SoundPlayer::PlaySoundDelayed(std::string_view soundId, float delay) {
    Audio::instance().Play(soundId, delay);
}

void SoundPlayer::PlaySoundDelayed(std::string_view soundId, float delay, float pitch) {
    if (engine::Sound sound = Audio::instance().Play(soundId, delay)) {
        sound.SetPitch(pitch);
    }
}

void SoundPlayer::StopSound(std::string_view soundId) {
    Audio::instance().Stop(soundId);
}

void SoundPlayer::PlayMusic(std::string_view soundId, float delay) {
    Audio::instance().PlayMusic(soundId, delay);
}

void SoundPlayer::StopMusic() {
    Audio::instance().StopMusic(FADE_TIME);
}

void SoundPlayer::PauseMusic() {
    Audio::instance().PauseMusic(FADE_TIME);
}

void SoundPlayer::ResumeMusic() {
    Audio::instance().ResumeMusic(FADE_TIME);
}

void SoundPlayer::Pause() {
    // Reaches the sound effects as well, where PauseMusic is for the music alone.
    Audio::instance().PauseAll(FADE_TIME);
}

void SoundPlayer::Resume() {
    Audio::instance().ResumeAll(FADE_TIME);
}

void SoundPlayer::SetVolume(std::string_view categoryId, float volume) {
    Audio::instance().SetCategoryVolume(categoryId, volume);
}

void SoundPlayer::SetSoundVolume(float volume) {
    SetVolume(SOUND_FXS, volume);
}

void SoundPlayer::SetMusicVolume(float volume) {
    SetVolume(MUSIC, volume);
}

} // namespace gulpo

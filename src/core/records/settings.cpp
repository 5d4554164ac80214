/*
 * Keeps the player's settings in one shared instance and stores them as a record under a fixed
 * key. Loading and resetting replace the whole instance and then pass the music switch on to the
 * audio engine, which does not follow the field by itself.
 */
#include "core/records/settings.h"

#include "core/records/record.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "platform/audio/audio.h"
#include "platform/runtime/process_state.h"

namespace gulpo {

namespace {

constexpr std::string_view KEY = "Settings";

} // namespace

Settings& Settings::instance() {
    return engine::Singleton<Settings>::Get();
}

void Settings::Load() {
    // A missing or unreadable record puts the defaults in place, discarding whatever the instance
    // held before.
    instance() = LoadRecord<Settings>(KEY).value_or(Settings());
    engine::Audio::instance().SetMusicEnabled(instance().musicOn);
}

void Settings::Save() {
    SaveRecord(KEY, instance());
}

void Settings::Reset() {
    instance() = Settings();
    Save();
    engine::Audio::instance().SetMusicEnabled(true);
    SoundPlayer::instance().SetSoundVolume(Defines::SOUND_VOLUME);
}

void Settings::Describe(RecordFields& fields) {
    fields.Field("soundFxOn", soundFxOn);
    fields.Field("musicOn", musicOn);
    fields.Field("giftRemindersOn", giftRemindersOn);
    // The key's spelling is part of the saved format; under another one, existing records would
    // fall back to the default.
    fields.Field("dailyChallangeRemindersOn", dailyChallangeRemindersOn);
    fields.Field("qualityLevel", qualityLevel);
    fields.Field("language", language);
    fields.Field("activeTrail", activeTrail);
    fields.Field("randomizeTrail", randomizeTrail);
    fields.Field("hapticOn", hapticOn);
    // A color outside this range fails the whole record, so every setting returns to its default.
    fields.Field("splatterColor", splatterColor, SplatterColors::Red, SplatterColors::Rainbow);
    fields.Field("currentChallengeSet", currentChallengeSet);
    fields.Field("dontShowDailyChallengeRules", dontShowDailyChallengeRules);
}

} // namespace gulpo

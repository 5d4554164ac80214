/*
 * Settings live in one shared object that is written to and read from the record "Settings", and
 * both loading and resetting also pass the sound choices on to the audio. The tests change the
 * shared object or the stored record, then compare the other side.
 */
#include <gtest/gtest.h>

#include "core/records/saved_data.h"
#include "core/records/settings.h"
#include "platform/audio/audio.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

TEST(Settings, ResetStoresTheDefaults) {
    const HeadlessEngine engine;
    // Reset has to undo this, and it stores the result without a separate call to Save.
    Settings::instance().language = "Dutch";
    Settings::Reset();
    EXPECT_EQ(SavedData::Load("Settings").value().decryptedData(),
              R"({"soundFxOn":true,"musicOn":true,"giftRemindersOn":false,"dailyChallangeRemindersOn":false,)"
              R"("qualityLevel":1,"language":"","activeTrail":null,"randomizeTrail":false,"hapticOn":true,)"
              R"("splatterColor":0,"currentChallengeSet":null,"dontShowDailyChallengeRules":false})");
}

TEST(Settings, ResetEndsTheSilence) {
    const HeadlessEngine engine;
    engine::Audio& audio = engine::Audio::instance();
    // Both kinds of sound are silenced first, so the checks can pass only if Reset reaches the
    // audio itself.
    audio.SetMusicEnabled(false);
    audio.SetCategoryVolume("Sound FXs", 0);
    Settings::Reset();
    EXPECT_TRUE(audio.musicEnabled());
    EXPECT_EQ(audio.CategoryVolume("Sound FXs"), 1);
}

TEST(Settings, SurviveARelaunchAndSwitchTheMusic) {
    HeadlessEngine engine;
    Settings::instance().musicOn = false;
    Settings::instance().activeTrail = "Purple";
    Settings::Save();

    engine.Relaunch();
    Settings::Load();
    EXPECT_EQ(Settings::instance().activeTrail, "Purple");
    EXPECT_FALSE(engine::Audio::instance().musicEnabled());
}

TEST(Settings, AnUnknownSplatterColourGivesTheDefaults) {
    const HeadlessEngine engine;
    // The colour is out of range but hapticOn is readable. That hapticOn comes back as true shows
    // that one bad value discards the whole record, not just its own field.
    SavedData::Save(R"({"hapticOn":false,"splatterColor":6})", "Settings");
    Settings::Load();
    EXPECT_TRUE(Settings::instance().hapticOn);
    EXPECT_EQ(Settings::instance().splatterColor, SplatterColors::Red);
}

} // namespace
} // namespace gulpo::test

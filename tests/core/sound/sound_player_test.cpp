/*
 * The player is driven by sound names, and the outcome is judged either by the loudness of the
 * mixed samples or by what the audio object reports. Listen is the common step: it advances the
 * engine frame by frame and collects the mix of that time, so delays and fades run without real
 * waiting. The last test follows the log instead, since replacing a clip reports its progress
 * there.
 */
#include <algorithm>
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "core/sound/sound_player.h"
#include "platform/audio/audio.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/process_state.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

// The peak amplitude that separates sound from silence. It is above zero so that a faint remainder
// still counts as silence.
constexpr float AUDIBLE = 0.01f;

/// Mixes the real sound files into memory.
class SoundPlayerTest : public testing::Test {
protected:
    // The engine member is built before this body runs, so the loopback audio takes the place of
    // whatever the engine set up.
    SoundPlayerTest() {
        engine::Singleton<engine::Audio>::Set(std::make_shared<engine::Audio>(engine::AudioOutput::Loopback));
    }

    static SoundPlayer& player() { return SoundPlayer::instance(); }
    static engine::Audio& audio() { return engine::Audio::instance(); }

    /// Lets time pass, and gives the loudest sample in it.
    float Listen(double seconds) {
        float peak = 0;
        // The division is rounded because a result just below a whole number would otherwise lose
        // a frame.
        for (long frames = std::lround(seconds / HeadlessEngine::FRAME_TIME); frames > 0; --frames) {
            _engine.Step();
            // A sixtieth of a second of sound is taken per step, which keeps the mix in pace with
            // the frames.
            for (const float sample : audio().RenderMix(engine::Audio::LOOPBACK_SAMPLE_RATE / 60)) {
                peak = std::max(peak, std::abs(sample));
            }
        }
        return peak;
    }

    HeadlessEngine _engine;
};

TEST_F(SoundPlayerTest, EveryEffectCanBeHeard) {
    for (const char* id : {"Blink",
                           "Button",
                           "Challenge",
                           "Character_Unlock",
                           "Dialog_Open",
                           "Dialog_Close",
                           "Diamond",
                           "Doubler",
                           "Drumroll",
                           "Hit",
                           "Jaw_Slam",
                           "Jaw_Slam_Reverse",
                           "Level_Marker_Hit",
                           "Lick",
                           "Medal_Awarded",
                           "Nomf",
                           "Pop",
                           "Record_Marker_Hit",
                           "Release",
                           "Swallow",
                           "Trail",
                           "Unlock",
                           "WakeUp"}) {
        player().PlaySound(id);
        EXPECT_GT(Listen(0.5), AUDIBLE) << id;
        player().StopSound(id);
        // Gives the stopped sound a moment to die away before silence is demanded.
        Listen(0.1);
        // A sound that went on would make the next effect seem audible, so the test ends here
        // instead of continuing.
        ASSERT_LT(Listen(0.1), AUDIBLE) << id;
    }
}

TEST_F(SoundPlayerTest, EveryTuneCanBeHeardWithTheEffectsOff) {
    // This volume belongs to the effects alone: the tunes below must stay audible.
    player().SetSoundVolume(0);
    player().PlaySound("Hit");
    EXPECT_LT(Listen(0.5), AUDIBLE);

    for (const char* id : {"Menu", "Game_Main", "Game_Daily_Challenge", "Game_Challenge"}) {
        player().PlayMusic(id, 0);
        // The first tenth of a second after the change is played but not judged.
        Listen(0.1);
        EXPECT_GT(Listen(1), AUDIBLE) << id;
        EXPECT_EQ(audio().currentMusic(), id);
    }
}

TEST_F(SoundPlayerTest, MusicFadesOutAndATuneThatIsStoppedInItsDelayNeverStarts) {
    player().PlayMusic("Game_Main", 0);
    Listen(1);
    player().StopMusic();
    Listen(0.1);
    // The music is still heard a tenth of a second after the stop, so it fades and is not cut off.
    EXPECT_GT(Listen(0.2), AUDIBLE);
    // Lets the fade run out, or its tail would spoil the silence expected below.
    Listen(0.4);

    player().PlayMusic("Menu", 2.5f);
    player().StopMusic();
    // Four seconds reach well past the delay of 2.5, so a start that had merely been postponed
    // would be heard.
    EXPECT_LT(Listen(4), AUDIBLE);
}

TEST_F(SoundPlayerTest, PassesOnDelayPitchAndVolume) {
    player().PlaySound("Diamond", 1.5f, 0.25f);
    EXPECT_EQ(audio().Find("Diamond").pitch(), 1.5f);
    EXPECT_EQ(audio().Find("Diamond").volume(), 0.25f);
    // There is nothing to compare: an unknown name just has to be put up with.
    player().PlaySound("No_Such_Sound", 1.5f, 0.25f);

    player().PlaySoundDelayed("Drumroll", 0.5f, 0.8f);
    // The two waits lie around the delay of 0.5: after 0.4 seconds nothing has played, after 0.6
    // it has played once.
    Listen(0.4);
    EXPECT_EQ(audio().TimesPlayed("Drumroll"), 0);
    Listen(0.2);
    EXPECT_EQ(audio().TimesPlayed("Drumroll"), 1);
    EXPECT_EQ(audio().Find("Drumroll").pitch(), 0.8f);
}

TEST_F(SoundPlayerTest, ReplacesClipsByFileName) {
    // Each row holds a file name, the item read from it and the outcome. A number after the last
    // underscore picks one clip of an item, and words in front of a known name are passed over, so
    // My_Dialog_Open_0 replaces Dialog_Open_0. A number without a clip, even a negative one, is
    // reported differently from an unknown item.
    const std::vector<std::array<std::string, 3>> rows{
        {"Hit.ogg", "Hit", "Replacement succesful!"},
        {"Nomf_1.ogg", "Nomf_1", "Replacement succesful!"},
        {"Dialog_Open.ogg", "Dialog_Open", "Replacement succesful!"},
        {"My_Dialog_Open_0.ogg", "Dialog_Open_0", "Replacement succesful!"},
        {"Hit_4.ogg", "Hit_4", "Can't find sub item: 4"},
        {"Hit_-1.ogg", "Hit_-1", "Can't find sub item: -1"},
        {"Burp_2.ogg", "Burp_2", "Can't find audio item: Burp"},
    };
    for (const auto& [file, item, outcome] : rows) {
        const TempFolder folder;
        // A real sound under the name being tested, so the outcome depends on the name and not on
        // the content.
        std::filesystem::copy_file(engine::Assets::Find("Audio/Pop", ".ogg").value(), folder.path() / file);
        // A load of this companion file would add its own line and upset the exact log positions
        // checked below.
        std::ofstream(folder.path() / (file + ".meta")) << "skipped";
        player().ReloadSounds(folder.path());
        EXPECT_EQ(_engine.log().back(), "Start loading " + (folder.path() / file).string());
        // Loading is finished in a later frame, so the outcome is not in the log before this step.
        _engine.Step();
        EXPECT_EQ(_engine.log().rbegin()[1], "Replacing audio item: " + item);
        EXPECT_EQ(_engine.log().back(), outcome);
    }
}

} // namespace
} // namespace gulpo::test

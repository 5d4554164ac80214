/*
 * Plays sounds through a loopback mixer and judges the rendered mix by how loud a given frequency
 * is in it. The fixture writes sine files and puts them in place of the catalogue's clips, so
 * sounds that play together can be told apart by pitch. Record takes turns between rendering a
 * slice and calling Update, so the times in these tests are rendered time and not real time. The
 * last two tests use the game's own catalogue, one of them in a separate process without a sound
 * card.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/runtime/assets.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using engine::Audio;
using engine::AudioOutput;

constexpr int RATE = Audio::LOOPBACK_SAMPLE_RATE;
// At a quarter of full scale, four tones at full volume can add up before the mix reaches 1.
constexpr float TONE_LEVEL = 0.25f;

// Low and High name the same clip and differ only once the fixture has replaced it for each.
// Beep's volume of 0.5 is the level the tests expect of it.
constexpr const char* ITEMS = R"({"categories": [
    {"name": "Sound FXs", "items": [{"id": "Beep", "clips": ["Button"], "volume": 0.5},
                                    {"id": "Varied", "clips": ["Button", "Pop"], "pitchVariation": 12},
                                    {"id": "Lost", "clips": ["No_Such_File"]}]},
    {"name": "Music", "items": [{"id": "Low", "clips": ["Menu"], "stream": true},
                                {"id": "High", "clips": ["Menu"], "stream": true}]}]})";

/// A stereo sine in Sun's format, whose header is the shortest to write by hand.
void WriteTone(const std::filesystem::path& file, int hertz, double seconds) {
    std::ofstream stream(file, std::ios::binary);
    // The format wants the highest byte first, so a two-byte value goes out with a shift of 8 and
    // then of 0.
    const auto write = [&stream](long value, int bytes) {
        for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
            stream.put(static_cast<char>(value >> shift));
        }
    };
    constexpr int HEADER_SIZE = 24;
    constexpr int PCM_16 = 3;
    const int frames = static_cast<int>(seconds * RATE);
    stream << ".snd";
    // These are the data's offset, its size, the encoding, the rate and the channel count. A frame
    // takes 4 bytes, two channels of 2 each, and the magic word with five fields of 4 makes the 24
    // of the header.
    for (const int field : {HEADER_SIZE, frames * 4, PCM_16, RATE, 2}) {
        write(field, 4);
    }
    for (int sample = 0; sample < frames * 2; ++sample) {
        // Halving the index gives both channels of a frame the same value.
        const int frame = sample / 2;
        write(std::lround(32767 * TONE_LEVEL * std::sin(2 * std::numbers::pi * hertz * frame / RATE)), 2);
    }
}

/// The left channel of a stretch of the mix.
struct Recording {
    std::vector<float> samples;

    /// How loud that frequency is, where 1 is a test tone at full volume.
    double LevelOf(int hertz) const {
        // Matching against both a sine and a cosine makes the result independent of the phase at
        // which the recording starts. A tone of amplitude a sums to about a * n / 2 over n
        // samples, so the factor 2 / n gives back a, and a full tone of 0.25 comes out as 1.
        double sine = 0;
        double cosine = 0;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            const double phase = 2 * std::numbers::pi * hertz * index / RATE;
            sine += samples[index] * std::sin(phase);
            cosine += samples[index] * std::cos(phase);
        }
        return std::hypot(sine, cosine) * 2 / samples.size() / TONE_LEVEL;
    }

    bool isSilent() const {
        return std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1e-3f; });
    }
};

// A tenth of a second becomes six slices, each followed by its Update. The mix interleaves left
// and right, hence the step of two.
Recording Record(Audio& audio, double seconds) {
    Recording recording;
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
        const std::vector<float> mix = audio.RenderMix(RATE / 60);
        for (std::size_t index = 0; index < mix.size(); index += 2) {
            recording.samples.push_back(mix[index]);
        }
        audio.Update(1.0f / 60);
    }
    return recording;
}

/// The real mixer, with pure tones in place of the clips.
class AudioTest : public testing::Test {
protected:
    // A tenth of a second holds whole cycles of each tone, 100, 20 and 40, so one tone adds next
    // to nothing to the measured level of another.
    static constexpr int BEEP = 1000;
    static constexpr int LOW = 200;
    static constexpr int HIGH = 400;

    AudioTest() {
        UseTone("Beep", 0, BEEP);
        UseTone("Low", 0, LOW);
        UseTone("High", 0, HIGH);
    }

    void UseTone(std::string_view id, int index, int hertz) {
        // The file is named after its frequency, which lets a later test find the LOW tone again.
        const auto file = game.dataFolder() / std::to_string(hertz);
        WriteTone(file, hertz, 0.5);
        EXPECT_TRUE(audio.ReplaceClip(id, index, file));
    }

    Recording Listen(double seconds) { return Record(audio, seconds); }

    /// The next tenth of a second after things have had that long to settle.
    Recording ListenAfter(double seconds) {
        Listen(seconds);
        return Listen(0.1);
    }

    // The engine comes before the mixer, so the catalogue above is in place when the mixer is
    // built, and the mixer is destroyed first.
    HeadlessEngine game{{.assetOverrides = {{"Audio/items.json", ITEMS}}}};
    Audio audio{AudioOutput::Loopback};
};

TEST_F(AudioTest, AnEffectWaitsOutItsDelayAndEndsWithItsClip) {
    const engine::Sound sound = audio.Play("Beep", 0.25f);
    EXPECT_TRUE(Listen(0.2).isSilent());
    EXPECT_EQ(audio.TimesPlayed("Beep"), 0);
    // This hears 0.3 to 0.4 s, after the delay of 0.25. The clip ends at 0.75, before the next
    // stretch begins at 0.85.
    EXPECT_NEAR(ListenAfter(0.1).LevelOf(BEEP), 0.5, 0.02);
    EXPECT_EQ(audio.TimesPlayed("Beep"), 1);
    EXPECT_TRUE(ListenAfter(0.45).isSilent());
    EXPECT_FALSE(sound);

    audio.Play("Beep");
    sound.SetVolume(0);
    EXPECT_NEAR(ListenAfter(0.05).LevelOf(BEEP), 0.5, 0.02) << "an ended sound's handle reached its successor";

    audio.Play("Beep", 0.1f);
    // Stop has to end both the Beep still sounding from above and the one waiting out its delay.
    audio.Stop("Beep");
    EXPECT_TRUE(ListenAfter(0.1).isSilent());
}

TEST_F(AudioTest, PitchAndTheThreeVolumesShapeTheMix) {
    audio.PlayMusic("Low");
    audio.SetCategoryVolume("Sound FXs", 0.5f);
    const engine::Sound sound = audio.Play("Beep");
    sound.SetPitch(1.5f);
    sound.SetVolume(0.8f);
    // The pitch moves 1000 Hz to 1500, and item, category and sound multiply to 0.5 * 0.5 * 0.8 =
    // 0.2.
    EXPECT_NEAR(ListenAfter(0.05).LevelOf(BEEP * 3 / 2), 0.5 * 0.5 * 0.8, 0.02);

    audio.SetCategoryVolume("Sound FXs", 0);
    // At this pitch the clip lasts a third of a second, so in this stretch, 0.2 to 0.3 s, only the
    // muting can silence it.
    const Recording muted = ListenAfter(0.05);
    EXPECT_NEAR(muted.LevelOf(BEEP * 3 / 2), 0, 0.01);
    EXPECT_NEAR(muted.LevelOf(LOW), 1, 0.02);
}

TEST_F(AudioTest, AnItemVariesItsClipAndItsPitch) {
    UseTone("Varied", 0, 600);
    UseTone("Varied", 1, 800);
    std::set<bool> heardFirstClip;
    std::set<bool> wasRaised;
    for (int round = 0; round < 12; ++round) {
        const engine::Sound sound = audio.Play("Varied");
        // The variation of 12 must stay within an octave either way, a pitch from 0.5 to 2.
        EXPECT_LE(std::abs(std::log2(sound.pitch())), 1);
        wasRaised.insert(sound.pitch() > 1);
        // Back at pitch 1 the clip sounds at 600 or 800 Hz exactly, so the level at 600 tells
        // which one was chosen.
        sound.SetPitch(1);
        heardFirstClip.insert(ListenAfter(0.05).LevelOf(600) > 0.5);
        audio.Stop("Varied");
    }
    EXPECT_EQ(heardFirstClip.size(), 2);
    EXPECT_EQ(wasRaised.size(), 2);
}

TEST_F(AudioTest, MusicLoopsWithoutASeamAndOutlastsStallsAndCrowds) {
    audio.PlayMusic("Low");
    Listen(0.1);
    // Two seconds take in several loops of the half-second clip, which holds 100 whole cycles and
    // so joins in phase.
    EXPECT_NEAR(Listen(2).LevelOf(LOW), 1, 0.01) << "a gap or a jump in phase lowers the level";

    // Rendering two seconds with no Update in between acts as a stall, from which the streamed
    // track must recover.
    audio.RenderMix(2 * RATE);
    EXPECT_NEAR(ListenAfter(0.05).LevelOf(LOW), 1, 0.02);

    audio.SetCategoryVolume("Sound FXs", 0);
    // Each of the hundred must get a working handle, and the track must not lose its place to
    // them. They are muted so that they don't swamp the measurement.
    for (int count = 0; count < 100; ++count) {
        EXPECT_TRUE(audio.Play("Beep"));
    }
    EXPECT_NEAR(ListenAfter(0.05).LevelOf(LOW), 1, 0.02);
}

TEST_F(AudioTest, ATrackReplacesTheLastAndStopsWithAFade) {
    audio.PlayMusic("Low");
    Listen(0.1);
    audio.PlayMusic("High");
    const Recording replaced = ListenAfter(0.3);
    EXPECT_NEAR(replaced.LevelOf(LOW), 0, 0.01);
    EXPECT_NEAR(replaced.LevelOf(HIGH), 1, 0.02);

    audio.StopMusic(0.5f);
    // Resuming must not bring back a track that is fading out, and its name is gone while it can
    // still be heard.
    audio.ResumeMusic();
    EXPECT_EQ(audio.currentMusic(), "");
    // The stretch from 0.2 to 0.3 s lies around the middle of the half-second fade, hence 0.5,
    // with a wide tolerance because the level falls meanwhile.
    EXPECT_NEAR(ListenAfter(0.2).LevelOf(HIGH), 0.5, 0.08);
    EXPECT_TRUE(ListenAfter(0.3).isSilent());

    audio.PlayMusic("Low", 0.2f);
    audio.StopMusic(0.5f);
    EXPECT_TRUE(Listen(1).isSilent());
}

TEST_F(AudioTest, PausingHoldsEverythingInItsPlace) {
    audio.PlayMusic("Low");
    audio.Play("Beep");
    audio.PauseAll(0.1f);
    EXPECT_TRUE(ListenAfter(1).isSilent());
    audio.ResumeAll(0.1f);
    const Recording resumed = ListenAfter(0.15);
    EXPECT_NEAR(resumed.LevelOf(LOW), 1, 0.02);
    // Had Beep run on during the pause, its half second would be long over.
    EXPECT_NEAR(resumed.LevelOf(BEEP), 0.5, 0.02);

    audio.Play("Varied", 0.5f);
    audio.SetSuspended(true);
    // This second is longer than the delay of 0.5, so a count of zero shows that delays are held
    // too.
    Listen(1);
    audio.SetSuspended(false);
    EXPECT_EQ(audio.TimesPlayed("Varied"), 0);
    EXPECT_NEAR(ListenAfter(0.05).LevelOf(LOW), 1, 0.02);
}

TEST_F(AudioTest, TheMusicSwitchAndAPauseEachSilenceTheTrack) {
    audio.SetMusicEnabled(false);
    audio.PlayMusic("Low");
    EXPECT_TRUE(Listen(0.2).isSilent());
    audio.SetMusicEnabled(true);
    EXPECT_NEAR(ListenAfter(0.05).LevelOf(LOW), 1, 0.02);

    // Switch and pause are independent: lifting one while the other holds must leave silence, in
    // either order.
    audio.PauseMusic(0.1f);
    audio.SetMusicEnabled(false);
    audio.ResumeMusic(0.1f);
    EXPECT_TRUE(ListenAfter(0.2).isSilent());
    audio.PauseMusic(0.1f);
    audio.SetMusicEnabled(true);
    EXPECT_TRUE(Listen(0.2).isSilent());
    audio.ResumeMusic(0.1f);
    EXPECT_NEAR(ListenAfter(0.15).LevelOf(LOW), 1, 0.02);
}

TEST_F(AudioTest, WhatIsMissingPlaysNothingAndHarmsNothing) {
    // Nothing has been played yet, so the lost clip was reported during setup.
    EXPECT_TRUE(game.HasLogged("No_Such_File"));
    EXPECT_FALSE(audio.Play("Lost"));
    EXPECT_FALSE(audio.PlayMusic("Nonsense"));
    // The file is good, but Beep has only clip 0. In the next line the clip exists and the file is
    // no sound, and Beep must keep its old clip.
    EXPECT_FALSE(audio.ReplaceClip("Beep", 1, game.dataFolder() / std::to_string(LOW)));
    EXPECT_FALSE(audio.ReplaceClip("Beep", 0, engine::Assets::folder() / "Audio/items.json"));
    audio.Play("Beep");
    EXPECT_NEAR(ListenAfter(0.05).LevelOf(BEEP), 0.5, 0.02);
}

TEST(AudioAssetsTest, EveryItemOfTheGameIsHeard) {
    const HeadlessEngine game;
    Audio audio(AudioOutput::Loopback);
    for (const auto& entry : engine::AudioCatalogue::Load().items) {
        audio.Play(entry.first);
        EXPECT_FALSE(Record(audio, 0.5).isSilent()) << entry.first;
        audio.Stop(entry.first);
        // Lets the stopped item die away, or its tail could pass for the sound of the next.
        Record(audio, 0.1);
    }
    EXPECT_FALSE(game.HasLogged("Cannot read"));
}

void PlayWithoutASoundCard() {
    setenv("ALSOFT_DRIVERS", "none-of-them", 1);
    bool carriesOn = false;
    {
        const HeadlessEngine game({.echoLog = true});
        Audio audio(AudioOutput::SoundCard);
        audio.PlayMusic("Menu", 0.5f);
        Record(audio, 5);
        carriesOn = audio.isMusicPlaying() && audio.Play("Button");
    }
    std::_Exit(carriesOn ? EXIT_SUCCESS : EXIT_FAILURE);
}

// In a process of its own, because OpenAL looks at its drivers only once.
TEST(AudioDeathTest, WithoutASoundCardTheGamePlaysInSilence) {
    // This style starts the test program afresh for the child, so OpenAL has not yet looked at its
    // drivers there. The pattern then allows a single line of error output.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayWithoutASoundCard(), testing::ExitedWithCode(EXIT_SUCCESS), "^No sound card[^\n]*\n$");
}

} // namespace
} // namespace gulpo::test

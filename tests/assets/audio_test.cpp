/*
 * Decodes the clips of the audio catalogue and checks their loudness, length and edges. Items that
 * are streamed count as tunes and the rest as effects, and each test skips the other kind.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_catalogue.h"
#include "platform/audio/sound_file.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

/// A decoded clip, its channels interleaved.
struct Clip {
    std::vector<float> samples;
    int channels = 0;
    int rate = 0;

    // A frame holds one sample for each channel, so 600 samples in 2 channels are 300 frames.
    std::size_t frames() const { return samples.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / rate; }
    // In stereo, channel 1 of frame 3 is sample 7.
    float At(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }

    float PeakDecibels() const {
        float peak = 0;
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
        // A peak of 1 is 0 dB and a peak of 0.5 is about -6 dB.
        return 20 * std::log10(peak);
    }
};

Clip Decode(const std::filesystem::path& file) {
    engine::SoundFile sound(file);
    EXPECT_TRUE(sound.isPlayable()) << file;
    // At least one channel, so that `frames` does not divide by zero for a file that cannot be
    // played.
    Clip clip{.samples = {}, .channels = std::max(sound.channels(), 1), .rate = sound.sampleRate()};
    std::vector<float> buffer(4096);
    for (std::size_t read = sound.Read(buffer); read > 0; read = sound.Read(buffer)) {
        // Only the first `read` samples are new; the rest of the buffer may be left from an
        // earlier round.
        clip.samples.insert(clip.samples.end(), buffer.begin(), buffer.begin() + static_cast<long>(read));
    }
    return clip;
}

constexpr float EFFECT_PEAK_DB = -3;
constexpr float SILENT = 0.002f; // about -54 dBFS
/// How long the gift box shakes to the drum roll.
constexpr double BOX_SHAKE_SECONDS = 1 / 0.75;

class AudioFiles : public testing::Test {
protected:
    // Declared before the catalogue, so the engine exists by the time `Load` is called.
    HeadlessEngine _engine;
    engine::AudioCatalogue _catalogue = engine::AudioCatalogue::Load();
};

TEST_F(AudioFiles, EffectsPeakAlikeAndBeginAndEndInSilence) {
    for (const auto& [id, item] : _catalogue.items) {
        if (item.stream) {
            continue;
        }
        for (const auto& file : item.clips) {
            const Clip clip = Decode(file);
            // Has to stop the test, because the last frame is looked up below and an empty clip
            // has none.
            ASSERT_GT(clip.frames(), 0u) << file;
            const std::string name = file.filename().string();
            EXPECT_NEAR(clip.PeakDecibels(), EFFECT_PEAK_DB, 0.5) << name;
            for (int channel = 0; channel < clip.channels; ++channel) {
                EXPECT_LT(std::abs(clip.At(0, channel)), SILENT) << name << " starts with a click";
                EXPECT_LT(std::abs(clip.At(clip.frames() - 1, channel)), SILENT) << name << " ends with a click";
            }
            EXPECT_LT(clip.seconds(), 1.5) << name;
        }
    }
    // The shake takes about 1.333 seconds, so the drum roll has to last between 1.313 and 1.353.
    EXPECT_NEAR(Decode(_catalogue.FindItem("Drumroll")->clips.at(0)).seconds(), BOX_SHAKE_SECONDS, 0.02);
}

TEST_F(AudioFiles, TunesRunForAboutAMinuteUnderTheEffects) {
    int tunes = 0;
    for (const auto& [id, item] : _catalogue.items) {
        if (!item.stream) {
            continue;
        }
        ++tunes;
        const Clip clip = Decode(item.clips.at(0));
        ASSERT_GT(clip.frames(), 0u) << id;
        EXPECT_GE(clip.seconds(), 45) << id;
        EXPECT_LE(clip.seconds(), 90) << id;
        // Tunes have to peak below -6 dB, at least 3 dB under the effects' target.
        EXPECT_LT(clip.PeakDecibels(), EFFECT_PEAK_DB - 3) << id;
    }
    // Also catches a catalogue without tunes, for which the loop would check nothing.
    EXPECT_EQ(tunes, 4);
}

} // namespace
} // namespace gulpo::test

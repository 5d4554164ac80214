#pragma once

#include <optional>
#include <string>

namespace gulpo {

class RecordFields;

enum class QualityLevel { Low, High };

/// The values of `Settings::splatterColor`. Those before `Rainbow` index `Defines::SPLATTER_COLORS`.
struct SplatterColors {
    static constexpr int Red = 0;
    static constexpr int Green = 1;
    static constexpr int Blue = 2;
    static constexpr int Yellow = 3;
    static constexpr int Purple = 4;
    static constexpr int Rainbow = 5;
    static constexpr int nrOfSplatterColors = 6;
};

/// The player's choices. Whoever changes one saves.
struct Settings {
    static Settings& instance();

    /// Takes the stored record, or the defaults when there is no usable one, and switches the music to match.
    static void Load();
    static void Save();

    /// Saves the defaults, and switches the sound and the music back on to match.
    static void Reset();

    void Describe(RecordFields& fields);

    bool soundFxOn = true;
    bool musicOn = true;
    bool giftRemindersOn = false;
    bool dailyChallangeRemindersOn = false;
    QualityLevel qualityLevel = QualityLevel::High;

    /// A language's file name; empty for the device's language.
    std::string language;

    std::optional<std::string> activeTrail;
    bool randomizeTrail = false;
    bool hapticOn = true;
    int splatterColor = SplatterColors::Red;

    /// The challenge set that was last shown.
    std::optional<std::string> currentChallengeSet;

    bool dontShowDailyChallengeRules = false;
};

} // namespace gulpo

// A short spell by default. For a long one: GULPO_MONKEY_FRAMES=1000000 GULPO_MONKEY_SEED=7. The play is cut into
// lives, each with a seed of its own, so a failure is repeated by starting from the seed that was printed last.

#include <array>
#include <cstdlib>
#include <iostream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/stats.h"
#include "platform/device/screen.h"
#include "support/monkey.h"

namespace gulpo::test {
namespace {

constexpr int FRAMES_PER_LIFE = 20'000;
constexpr int SHORT_SPELL = 3 * FRAMES_PER_LIFE;

/// In a spell of this length the monkey must have been everywhere.
constexpr int THOROUGH_SPELL = 500'000;

// clang-format off
constexpr std::array EVERYWHERE{
    "Idle", "Starting", "Tutorial", "Playing", "Ending", "GameOver", "Sharing", "Relaunch",
    "Normal run bitten", "Normal run let go", "Daily run bitten", "Daily run let go",
    "Challenge run bitten", "Challenge run let go", "Challenge run cleared",
    "Earned in a run", "Earned in DialogUnlock", "Paid in DialogUnlock", "Paid in DialogTrails",
    "Paid in DialogDailyChallenge", "Paid in DialogSecretSettings", // which is the reset
    "DialogAchievements", "DialogChallenges", "DialogCredits", "DialogDailyChallenge", "DialogDailyRules",
    "DialogLanguage", "DialogSecretSettings", "DialogSettings", "DialogStats", "DialogTrails", "DialogUnlock",
    "DialogYesNo", "BoardSheet", "GdprConsentPopupWindow", "RatingSheet", "SharingSheet"};
// clang-format on

// The lengths share no factor with each other or with the number of players, so that all combinations come up.
constexpr std::array<engine::PixelSize, 5> SCREENS{{{640, 1136}, {540, 960}, {320, 480}, {768, 1024}, {1080, 2340}}};
constexpr std::array LOCALES{"en_US", "de_DE", "ja_JP", "ru_RU", "fr_FR", "zh_TW", "pt_BR"};

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

void BeRich() {
    Stats::instance().diamondsBalance = 5000;
}

/// With diamonds for one paid retry and no more, and trails won but not yet handed over.
void BeVeteran() {
    Stats& stats = Stats::instance();
    for (int run = 0; run < 400; ++run) {
        stats.scoreLast = run * 37 % 620;
        stats.UpdateAverage(GameModes::Normal);
        stats.UpdateRecords(GameModes::Normal);
        ++stats.gamesPlayed;
    }
    stats.diamondsBalance = 60;
    ChallengesData::Load();
    ChallengesData::instance().UnlockAllChallenges();
    for (const auto& challenge : ChallengesData::instance().GetChallengeSet("EASY")->challenges) {
        challenge->clearCount = 1;
    }
    ChallengesData::Save();

    DailyChallangeMananger::instance().dailyChallengesStreakRecord = 7;
    DailyChallangeMananger::instance().GetTodaysChallengeData()->attempts = 2;
    DailyChallangeMananger::Save();
}

LaunchOptions PlayerOfLife(std::uint32_t seed) {
    const engine::PixelSize screen = SCREENS[seed % SCREENS.size()];
    LaunchOptions options{.pixelWidth = screen.width,
                          .pixelHeight = screen.height,
                          .seed = seed,
                          .locale = LOCALES[seed % LOCALES.size()]};
    return seed % 3 == 0 ? options : ReturningPlayer(seed % 3 == 1 ? BeRich : BeVeteran, options);
}

TEST(Monkey, BreaksNothing) {
    const int frames = FromEnvironment("GULPO_MONKEY_FRAMES", SHORT_SPELL);
    auto seed = static_cast<std::uint32_t>(FromEnvironment("GULPO_MONKEY_SEED", 1));

    Monkey::Visits visits;
    for (int played = 0; played < frames; played += FRAMES_PER_LIFE, ++seed) {
        std::cout << "GULPO_MONKEY_SEED=" << seed << std::endl; // at once, because a sanitizer would not wait
        GameHarness game(PlayerOfLife(seed));
        Monkey monkey(game, seed);
        EXPECT_NO_THROW({
            monkey.Play(FRAMES_PER_LIFE);
            monkey.ProveThatARunStarts();
        });
        for (const auto& [place, count] : monkey.visits()) {
            visits[place] += count;
        }
    }

    for (const char* place : EVERYWHERE) {
        fmt::print("{:6} {}\n", visits[place], place);
        EXPECT_TRUE(frames < THOROUGH_SPELL || visits[place] > 0) << "never reached: " << place;
    }
}

// This life once touched the settings' credits button again in the very frame in which its first tap opened the
// credits, in Traditional Chinese at 540 x 960, and had two credits open.
TEST(Monkey, OpensNoDialogTwiceWhenItsButtonIsTouchedAgainAsItOpens) {
    constexpr std::uint32_t SEED = 411;
    GameHarness game(PlayerOfLife(SEED));
    Monkey monkey(game, SEED);
    EXPECT_NO_THROW(monkey.Play(600));
}

} // namespace
} // namespace gulpo::test

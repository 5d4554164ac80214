// The frames that do the most work at once. Each figure is the longest frame of its scene, from input to the filled
// vertex buffer, in a game that has just been launched and so has no letter rasterised in advance.

#include <algorithm>

#include "core/app/gulpo_main.h"
#include "core/records/stats.h"
#include "gameplay/game/game.h"
#include "measuring.h"
#include "platform/scene/scene.h"
#include "screens/dialogs/settings/dialog_credits.h"
#include "screens/dialogs/settings/dialog_language.h"
#include "screens/dialogs/stats/dialog_achievements.h"
#include "screens/menu/menu.h"
#include "support/game_harness.h"

namespace gulpo::bench {
namespace {

/// The game at its menu, with a stopwatch on each frame.
class TimedGame : public test::GameHarness {
public:
    explicit TimedGame(const char* locale) : GameHarness(WithSound(Veteran({.locale = locale}))) {
        WaitForMenu();
        engine::Scene::instance().Draw();
    }

    /// `action` counts toward the frame.
    void TimeFrame(const std::function<void()>& action = [] {}) {
        DrainSound();
        const Stopwatch watch;
        action();
        Step();
        engine::Scene::instance().Draw();
        frames.push_back(watch.seconds());
    }

    void TimeSeconds(double seconds) {
        for (int frame = 0; frame * FRAME_TIME < seconds; ++frame) {
            TimeFrame();
        }
    }

    Seconds frames;
};

void ReportLongestFrame(benchmark::State& state, const char* locale, const std::function<void(TimedGame&)>& scene) {
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(std::ranges::max(BestOfReplays([&] {
            TimedGame game(locale);
            scene(game);
            return game.frames;
        })));
    }
}

template <class T>
void Show() {
    const auto dialog = GulpoMain::stageGui->Add<T>();
    dialog->Show(DialogAnimations::SlideDown);
}

/// In English, and in the language with the most and the most intricate letters.
void DialogFrame(benchmark::State& state, void (*open)()) {
    const char* locale = state.range() == 0 ? "en_US" : "zh_TW";
    state.SetLabel(locale);
    ReportLongestFrame(state, locale, [open](TimedGame& game) {
        game.TimeFrame(open);
        game.TimeSeconds(1);
    });
}

void InBothLanguages(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, 1)->Apply(MeasuredOnce);
}

BENCHMARK_CAPTURE(DialogFrame, Achievements, Show<DialogAchievements>)->Apply(InBothLanguages);
BENCHMARK_CAPTURE(DialogFrame, Credits, Show<DialogCredits>)->Apply(InBothLanguages);
BENCHMARK_CAPTURE(DialogFrame, Language, Show<DialogLanguage>)->Apply(InBothLanguages);
BENCHMARK_CAPTURE(DialogFrame, Challenges, [] { Menu::instance().ChallengesPressed.Emit(); })->Apply(InBothLanguages);
BENCHMARK_CAPTURE(DialogFrame, Daily, [] { Menu::instance().DailyPressed.Emit(); })->Apply(InBothLanguages);
BENCHMARK_CAPTURE(DialogFrame, Settings, [] { Menu::instance().SettingsPressed.Emit(0); })->Apply(InBothLanguages);
BENCHMARK_CAPTURE(DialogFrame, Stats, [] { Menu::instance().StatsPressed.Emit(); })->Apply(InBothLanguages);
BENCHMARK_CAPTURE(DialogFrame, Trails, [] { Menu::instance().TrailsPressed.Emit(); })->Apply(InBothLanguages);

/// From the touch on the menu until play is under way and its music has begun.
void RunStartFrame(benchmark::State& state) {
    ReportLongestFrame(state, "en_US", [](TimedGame& game) {
        game.Press(TimedGame::THUMB);
        game.TimeSeconds(1.5);
    });
}
BENCHMARK(RunStartFrame)->Apply(MeasuredOnce);

/// From the bite that ends a record run until the menu is back with its medal, its banners and its music.
void RunEndFrame(benchmark::State& state) {
    ReportLongestFrame(state, "en_US", [](TimedGame& game) {
        game.StartRun();
        Stats::instance().scoreGame = Stats::instance().scoreRecord + 1;
        engine::Scene::instance().Draw();
        game.TimeFrame([&game] { game.page().game().GameOver(); });
        game.Release();
        game.TimeSeconds(8);
    });
}
BENCHMARK(RunEndFrame)->Apply(MeasuredOnce);

} // namespace
} // namespace gulpo::bench

/*
 * Plays the game at random, to find out what careless or unlucky use does to it. Each act draws a
 * habit by its weight, or goes on steering a run, and then lets a random number of frames pass.
 * Habits touch what is on the screen or any point of it, and some are cut across by mishaps such
 * as a lost focus, a jump of the clock or a relaunch. The choices made here come from one seeded
 * generator, so adding or moving a draw changes everything that follows it for a given seed.
 */
#include "support/monkey.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/records/stats.h"
#include "gameplay/game/game.h"
#include "platform/device/clock.h"
#include "platform/device/screen.h"

namespace gulpo::test {
namespace {

constexpr int SECOND = 60; // frames
constexpr int HOUR = 3600; // seconds
constexpr int DAY = 24 * HOUR;

struct Habit {
    int weight;
    void (Monkey::*act)();
};

// Weights count in relation to their sum. Those in `Act` add up to 195, so a plain tap has 110
// chances in 195 and the proof that a run starts has one.
template <std::size_t Count>
auto Draw(const std::array<Habit, Count>& habits, std::mt19937& random) {
    std::array<int, Count> weights{};
    std::ranges::transform(habits, weights.begin(), &Habit::weight);
    return habits[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)].act;
}

// Counts to the start of the next day by the trusted clock: 10 at ten seconds to midnight.
double SecondsToMidnight() {
    const engine::DateTime now = engine::TrustedClock::instance().Now();
    return now.date().AddDays(1).SecondsSince(now);
}

} // namespace

Monkey::Monkey(GameHarness& game, std::uint32_t seed) : _game(game), _random(seed) {}

void Monkey::Play(int frames) {
    // The end is checked between acts, so the last act may run past it but is not cut off in the
    // middle of a touch. The next call counts from the frame that was really reached.
    for (const int end = _frame + frames; _frame < end;) {
        Act();
    }
}

void Monkey::Act() {
    static constexpr std::array<Habit, 11> HABITS{{{110, &Monkey::TapButton},
                                                   {14, &Monkey::DoubleTap},
                                                   {10, &Monkey::TapTwoButtons},
                                                   {5, &Monkey::HoldButton},
                                                   {6, &Monkey::TapAnywhere},
                                                   {12, &Monkey::Drag},
                                                   {12, &Monkey::GoBack},
                                                   {5, &Monkey::Dawdle},
                                                   {8, &Monkey::PlayRun},
                                                   {12, &Monkey::Interrupt},
                                                   {1, &Monkey::ProveThatARunStarts}}};
    // In a run, most acts go on steering. The others draw from the table, so that taps, drags and
    // the back key also fall into runs.
    if (IsInRun() && !OneIn(4)) {
        PlayRun();
    } else {
        (this->*Draw(HABITS, _random))();
    }
    // Half of its moves land in the middle of an animation.
    Step(OneIn(2) ? Between(0, 12) : Between(24, 36));
}

void Monkey::TapButton() {
    const engine::Vec2 position = PickTarget().position;
    Touch(position, Between(0, 4));
}

void Monkey::DoubleTap() {
    // Picked once, so the second touch lands on the same point even if the first has changed what
    // is there.
    const engine::Vec2 position = PickTarget().position;
    Touch(position, Between(0, 2));
    Step(Between(0, 8));
    Touch(position, Between(0, 2));
}

void Monkey::TapTwoButtons() {
    const engine::Vec2 first = PickTarget().position;
    // Picked before the first touch, so this one goes to where the button was, whatever the first
    // has opened or closed meanwhile.
    const engine::Vec2 second = PickTarget().position;
    Touch(first, Between(0, 1));
    Touch(second, Between(0, 1));
}

/// The world goes on under the finger, and a long enough hold on the settings button opens the developer's dialog.
void Monkey::HoldButton() {
    const std::vector<TouchTarget> targets = TouchTargets();
    const auto settings = std::ranges::find_if(targets, [](const TouchTarget& target) {
        return target.isExposed && target.name.starts_with("Menu Button_Settings");
    });
    if (settings != targets.end()) {
        // 660 frames. An exposed settings button is held whenever there is one; the rest of the
        // method is for screens without it.
        return Touch(settings->position, 11 * SECOND);
    }
    _game.Press(PickTarget().position);
    // The finger stays down through the interruption, which may even be a relaunch, and is lifted
    // only at the end.
    Step(Between(1, SECOND));
    if (OneIn(2)) {
        Interrupt();
    } else {
        GoBack();
    }
    Step(Between(0, SECOND));
    _game.Release();
}

void Monkey::TapAnywhere() {
    const engine::Vec2 position = AnyPoint();
    Touch(position, Between(0, 4));
}

void Monkey::Drag() {
    // `AnyPoint` reaches the edges, so the factors keep the start away from them and let the end
    // go beyond. On a screen 320 wide, x starts within 96 of the middle and ends within 192, where
    // the edge is at 160.
    const engine::Vec2 from = OneIn(3) ? PickTarget().position : AnyPoint() * 0.6f;
    const engine::Vec2 to = AnyPoint() * 1.2f;
    const int frames = Between(1, 20);
    _game.Press(from);
    // Counts from 1, so that the last move lands exactly on `to`. The step before each move gives
    // the press a frame at its starting point.
    for (int frame = 1; frame <= frames; ++frame) {
        Step(1);
        _game.Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Step(Between(0, 3));
    _game.Release();
}

void Monkey::GoBack() {
    _game.PressBack();
    Step(1);
}

void Monkey::Dawdle() {
    Step(Between(SECOND, 4 * SECOND));
}

/// Only a finger that is down when the frame is played can be bitten, so one that flutters gets far.
void Monkey::PlayRun() {
    _finger = GameHarness::THUMB;
    _game.Press(_finger);
    Step(1);
    // Waits at most 120 frames for play to begin. If the press has started no run, both loops end
    // at once and the finger is simply lifted.
    for (int frame = 0; frame < 2 * SECOND && IsInRun() && !_game.page().game().isPlaying(); ++frame) {
        Step(1);
    }
    // One run in three begins with 5 to 35 s of fluttering. After that, or from the start in the
    // others, come up to 6 s with the finger held down.
    const int flutterFrames = OneIn(3) ? Between(5, 35) * SECOND : 0;
    const int frames = flutterFrames + Between(0, 6 * SECOND);
    for (int frame = 0; frame < frames && IsInRun(); ++frame) {
        Steer(frame < flutterFrames);
        // On average once in 1200 frames of steering.
        if (OneIn(20 * SECOND)) {
            Interrupt();
        }
    }
    _game.Release();
}

void Monkey::Steer(bool flutter) {
    // Pressed anew each frame, because a fluttering finger was lifted in the one before.
    _game.Press(_finger);
    // Goes 8% of the way to a new random point, which makes it wander instead of jump: from (0,
    // -100) towards (100, 200) it gets to (8, -76).
    _finger = glm::mix(_finger, AnyPoint(), 0.08f);
    _game.Move(_finger);
    if (flutter) {
        _game.Release();
    }
    Step(1);
}

void Monkey::Interrupt() {
    static constexpr std::array<Habit, 5> MISHAPS{{{4, &Monkey::LoseFocus},
                                                   {4, &Monkey::Pause},
                                                   {5, &Monkey::PassTime},
                                                   {2, &Monkey::MeddleWithClock},
                                                   {1, &Monkey::Relaunch}}};
    (this->*Draw(MISHAPS, _random))();
}

void Monkey::LoseFocus() {
    _game.application().NotifyFocus(false);
    Step(Between(0, SECOND / 2));
    _game.application().NotifyFocus(true);
}

void Monkey::Pause() {
    // The reference stays valid because `PassTime` moves the clock and nothing else. A relaunch in
    // its place would destroy the application.
    engine::Application& application = _game.application();
    application.NotifyFocus(false);
    application.NotifyPause(true);
    // No frame is stepped between pausing and resuming, so the game meets the lost time all at
    // once when it comes back.
    PassTime();
    application.NotifyPause(false);
    application.NotifyFocus(true);
}

/// A while, days, or so long that midnight comes within the next few moves.
void Monkey::PassTime() {
    if (OneIn(2)) {
        // Stops 0 to 3 s short of midnight. With 2 s left and 3 drawn the difference would be -1,
        // and the limit keeps the clock from being turned back.
        _game.services().AdvanceClock(std::max(SecondsToMidnight() - Between(0, 3), 0.0));
    } else {
        _game.services().AdvanceClock(Between(1, OneIn(4) ? 9 * DAY : 2 * HOUR));
    }
}

void Monkey::MeddleWithClock() {
    if (OneIn(2)) {
        // Whole hours from -12 to 14, given in minutes.
        _game.services().SetUtcOffset(Between(-12, 14) * 60);
    } else {
        const int reach = OneIn(4) ? 4000 * DAY : 2 * DAY;
        // Goes backwards as well as forwards. The longest reach, 4000 days, is 345,600,000 s,
        // which fits an `int`.
        _game.services().MoveWallClock(Between(-reach, reach));
    }
}

void Monkey::Relaunch() {
    const auto progress = [] { return std::pair(Stats::instance().gamesPlayed, Stats::instance().diamondsBalance); };
    // Taken only if the page is there; during loading there is nothing to compare with later.
    const auto before = _game.FindPage() ? std::optional(progress()) : std::nullopt;
    if (OneIn(3)) {
        _game.services().Reboot();
    }
    _game.Relaunch();
    ++_visits["Relaunch"];
    Step(Between(0, 6));
    // The few frames since the launch may not be enough for loading, in which case the comparison
    // is left out.
    Require(!before || !_game.FindPage() || progress() == *before, "a relaunch keeps the runs and the diamonds");
    // The log goes back to the first launch, so an exception logged at any time before this fails
    // here too.
    Require(!_game.HasLogged("Exception: "), "the game can read what it has saved");
}

TouchTarget Monkey::PickTarget() {
    std::vector<TouchTarget> targets = TouchTargets();
    // Nine times in ten, covered targets are left out. The tenth time they may be picked as well,
    // and the touch then meets whatever lies over them.
    if (!OneIn(10)) {
        std::erase_if(targets, [](const TouchTarget& target) { return !target.isExposed; });
    }
    // The distribution needs something to choose from, so an empty screen gets a touch at a random
    // point.
    if (targets.empty()) {
        return {.name = "", .position = AnyPoint()};
    }
    std::vector<double> weights(targets.size());
    std::ranges::transform(targets, weights.begin(),
                           [this](const TouchTarget& target) { return 1.0 / (2 + _presses[target.name]); });
    const TouchTarget& target =
        targets[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_random)];
    ++_presses[target.name];
    return target;
}

void Monkey::Touch(engine::Vec2 position, int frames) {
    _game.Press(position);
    // With 0 frames, the press and the release both arrive before the next frame.
    Step(frames);
    _game.Release();
}

engine::Vec2 Monkey::AnyPoint() {
    // Drawn in two statements because the order in which arguments are evaluated is not fixed, and
    // x and y could change places for the same seed. An x of 250 on a screen 320 wide gives 80.
    const int x = Between(-500, 500);
    const int y = Between(-500, 500);
    return engine::Vec2(x, y) / 1000.0f * engine::Screen::size();
}

// Both ends can come up, and `low` must not be greater than `high`.
int Monkey::Between(int low, int high) {
    return std::uniform_int_distribution(low, high)(_random);
}

} // namespace gulpo::test

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_harness.h"
#include "support/touch_targets.h"

namespace gulpo::test {

/// Plays the real game at random, as an impatient child with an unreliable phone would. A seed repeats its play.
/// Whatever it finds wrong with the game, it throws as `std::runtime_error`.
class Monkey {
public:
    /// How often it has been somewhere: a dialog or sheet by its class, a state of the page, a way for a run to end,
    /// a place where diamonds changed hands.
    using Visits = std::map<std::string, int>;

    Monkey(GameHarness& game, std::uint32_t seed);

    /// For at least that many frames.
    void Play(int frames);

    /// Backs out of wherever it is, makes sure that nothing is left in the way, and starts a run.
    void ProveThatARunStarts();

    const Visits& visits() const { return _visits; }
    int frame() const { return _frame; }

private:
    // What it does, in monkey.cpp.
    void Act();
    void TapButton();
    void DoubleTap();
    void TapTwoButtons();
    void HoldButton();
    void TapAnywhere();
    void Drag();
    void GoBack();
    void Dawdle();
    void PlayRun();
    void Steer(bool flutter);

    // What happens to it.
    void Interrupt();
    void LoseFocus();
    void Pause();
    void PassTime();
    void MeddleWithClock();
    void Relaunch();

    /// Favours the buttons that it has pressed least, which is what gets it everywhere.
    TouchTarget PickTarget();
    void Touch(engine::Vec2 position, int frames);
    engine::Vec2 AnyPoint();
    int Between(int low, int high);
    bool OneIn(int count) { return Between(1, count) == 1; }

    // What it watches for, in monkey_checks.cpp.
    void Step(int frames);
    void NoteDiamonds(int change);
    void NoteState();
    void CheckScreen();
    void BackOutToMenu();
    bool IsInRun() const;
    void Require(bool condition, std::string_view rule) const;

    GameHarness& _game;
    std::mt19937 _random;
    int _frame = 0;
    engine::Vec2 _finger{};
    std::map<std::string, int> _presses;
    std::optional<GamePageStates> _lastState;
    std::vector<std::string> _lastPanels;
    Visits _visits;
};

} // namespace gulpo::test

/*
 * Steps the game frame by frame and throws at the first rule that is broken. Frames go through
 * `Step`, which compares the diamonds before and after, notes a change of page state, and every so
 * often draws the scene and looks at the open panels. `_visits` counts what was seen, while
 * `_lastState` and `_lastPanels` hold the previous view, so that something which merely stays on
 * screen is counted once. Backing out to the menu and starting a run use the same steps, so the
 * rules hold there too.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "contraptions/daily/daily_challenge_data.h"
#include "core/records/stats.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "platform/render/batch.h"
#include "platform/scene/scene.h"
#include "screens/dialogs/daily/daily_play_buttons.h"
#include "support/monkey.h"

namespace gulpo::test {
namespace {

constexpr int FRAMES_BETWEEN_DRAWS = 13;
// Bounds each waiting loop, so that a stuck game ends in a message and not in a hang. Starting a
// run, for example, gets 120 moves of 2 frames, which is 240 frames.
constexpr int MOVES_TO_BACK_OUT = 120;
constexpr int FRAMES_PER_MOVE = 20;

std::string_view EndingOf(const Game& game) {
    if (game.cleared()) {
        return "cleared";
    }
    return game.gameOverByHit() ? "bitten" : "let go";
}

// One test of the sum covers all four numbers, because a NaN or an infinity in any of them leaves
// the sum NaN or infinite.
bool IsFinite(const engine::Batch::Quad& quad) {
    return std::ranges::all_of(quad, [](const engine::Batch::Vertex& vertex) {
        return std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y);
    });
}

bool IsExposed(std::string_view name) {
    return std::ranges::any_of(TouchTargets(), [name](const TouchTarget& target) {
        return target.isExposed && target.name.starts_with(name);
    });
}

} // namespace

void Monkey::ProveThatARunStarts() {
    BackOutToMenu();
    Require(IsExposed("Menu Button_Menu"), "nothing covers the menu");

    // The button bar takes a press for each time that it was left unfolded.
    int& movesToBack = _game.services().device().movesToBack;
    // The reference stays bound to the device's own counter. Zeroing it first keeps earlier
    // presses from passing for the one that the loop waits for.
    movesToBack = 0;
    for (int move = 0; move < MOVES_TO_BACK_OUT && movesToBack == 0; ++move) {
        GoBack();
    }
    Require(movesToBack > 0, "with nothing open, the back key leaves the game");

    // The finger stays down until the page is playing and is lifted only after the check.
    _game.Press(GameHarness::THUMB);
    for (int move = 0; move < MOVES_TO_BACK_OUT && _game.state() != GamePageStates::Playing; ++move) {
        Step(2);
    }
    Require(_game.state() == GamePageStates::Playing, "a touch starts a run");
    _game.Release();
}

void Monkey::BackOutToMenu() {
    Core::screenshotMode = false; // or letting go would never end a run
    _game.Release();
    for (int move = 0; move < MOVES_TO_BACK_OUT; ++move) {
        // Stepping comes first, so that each choice rests on what is open 20 frames after the last
        // move.
        Step(FRAMES_PER_MOVE);
        const std::vector<std::string> panels = OpenPanels();
        if (!panels.empty() && panels.back() == "GdprConsentPopupWindow") {
            TapButton();
        } else if (!panels.empty()) {
            GoBack();
        } else if (IsInRun() && !_game.page().game().isPlaying()) {
            // This gets a run past its start or tutorial. For one that is already being played
            // there is no move to make: the finger is up, and the loop waits for the run to end.
            Touch(GameHarness::THUMB, FRAMES_PER_MOVE);
        } else if (_game.FindPage() && _game.page().isReadyForRun()) {
            return Step(FRAMES_PER_MOVE); // a share's backdrop is still fading
        }
    }
    Require(false, "the back key leads to the menu");
}

void Monkey::Step(int frames) {
    for (; frames > 0; --frames) {
        const int balance = Stats::instance().diamondsBalance;
        _game.Step();
        // The balance was read just before the frame, so the difference belongs to this frame
        // alone.
        NoteDiamonds(Stats::instance().diamondsBalance - balance);
        NoteState();
        if (++_frame % FRAMES_BETWEEN_DRAWS == 0) {
            CheckScreen();
        }
    }
}

// Runs before `NoteState`, so `_lastState` is still that of the frame before. While it is empty
// there was no page, and a jump in the balance is not counted as earned or paid.
void Monkey::NoteDiamonds(int change) {
    Require(Stats::instance().diamondsBalance >= 0, "diamonds never go below 0");
    if (change != 0 && _lastState) {
        const std::string dialog = _game.FindPage() ? _game.dialogId() : "";
        ++_visits[fmt::format("{} in {}", change > 0 ? "Earned" : "Paid", dialog.empty() ? "a run" : dialog)];
    }
}

void Monkey::NoteState() {
    const auto state = _game.FindPage() ? std::optional(_game.state()) : std::nullopt;
    // The exchange happens even when there is no page. That clears `_lastState`, so a state that
    // is the same after a reload counts as a new visit.
    if (state == std::exchange(_lastState, state) || !state) {
        return;
    }
    ++_visits[std::string(NameOf(*state))];
    const Game& game = _game.page().game();
    if (state == GamePageStates::Starting && game.mode() == GameModes::Daily) {
        Require(Core::currentDailyChallange->attempts <= DailyPlayButtons::MAX_ATTEMPTS, "a day has three tries");
    } else if (state == GamePageStates::Ending) {
        ++_visits[fmt::format("{} run {}", NameOf(game.mode()), EndingOf(game))];
    }
}

void Monkey::CheckScreen() {
    Require(std::ranges::all_of(engine::Scene::instance().Draw().quads(), IsFinite), "every vertex is somewhere");

    std::vector<std::string> panels = OpenPanels();
    for (const std::string& panel : panels) {
        // Adds 1 only for a panel that was missing at the last check. One that closes and reopens
        // between two checks counts as having stayed.
        _visits[panel] += std::ranges::count(_lastPanels, panel) == 0 ? 1 : 0;
        if (panel.starts_with("Dialog")) {
            // Each trail that has been won comes in a box of its own.
            Require(std::ranges::count(panels, panel) == 1 || panel == "DialogUnlock", "no dialog is open twice");
            Require(!IsInRun(), "no dialog covers a run");
        }
    }
    _lastPanels = std::move(panels);
}

bool Monkey::IsInRun() const {
    return _game.FindPage() && (_game.state() == GamePageStates::Starting ||
                                _game.state() == GamePageStates::Tutorial || _game.state() == GamePageStates::Playing);
}

void Monkey::Require(bool condition, std::string_view rule) const {
    if (!condition) {
        throw std::runtime_error(fmt::format("Broken at frame {}: {}. The page is {}, under [{}]", _frame, rule,
                                             _game.FindPage() ? NameOf(_game.state()) : "loading",
                                             fmt::join(OpenPanels(), ", ")));
    }
}

} // namespace gulpo::test

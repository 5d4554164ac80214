#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screens/page/page_game.h"
#include "support/headless_engine.h"

namespace gulpo::test {

/// Launch options for somebody who has played once and has allowed tracking. `seedRecords` runs once, before the
/// first launch, to set up what they have saved. `Stats` and `Settings` are saved after it; it loads and saves any
/// other record itself.
///
///     GameHarness game(ReturningPlayer([] { Stats::instance().diamondsBalance = 250; }));
///     game.WaitForMenu();
LaunchOptions ReturningPlayer(std::function<void()> seedRecords = nullptr, LaunchOptions options = {});

/// The whole real game, played by touch. Whatever waits in vain, or taps something that is not on the screen, throws
/// `std::runtime_error`.
class GameHarness : public HeadlessEngine {
public:
    /// Low in the middle, where no button or banner ever is.
    static constexpr engine::Vec2 THUMB{0, -100};

    explicit GameHarness(LaunchOptions options = {});

    /// Null, and an error, until loading is over.
    PageGame* FindPage() const;
    PageGame& page() const;

    GamePageStates state() const { return page().state(); }

    /// The hosted dialog's id; empty when there is none.
    std::string dialogId() const;

    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double maxSeconds = 10);
    void WaitForState(GamePageStates wanted, double maxSeconds = 10);

    /// Waits for the consent popup, and taps the answer.
    void AnswerConsent(bool allowTracking);

    /// Until the menu is at rest and a touch would start a run. Allows tracking, should the popup ask on the way.
    void WaitForMenu();

    /// Until the hosted dialog has come to rest, or has gone.
    Dialog& WaitForDialog();
    void WaitForNoDialog();

    /// Whether any of it is on the screen. A text must match as a whole.
    static bool ShowsSprite(std::string_view element);
    static bool ShowsText(std::string_view text);

    /// The front-most one on the screen.
    void TapSprite(std::string_view element);
    void TapText(std::string_view text);

    /// Taps a button of the menu, like "Button_Settings", after unfolding the bar if that hides it.
    void TapMenuButton(std::string_view element);

    /// The same for a button that opens a dialog, which it waits for.
    Dialog& OpenDialog(std::string_view buttonElement);

    /// Puts the finger down and keeps it there until play has begun: of a normal run from the menu, or of the run that
    /// a dialog has started.
    void StartRun(engine::Vec2 finger = THUMB);

    /// Lifts the finger, and waits until that has ended the run.
    void LetGo();

    /// From the menu to the menu, by a normal run that is given this score, unless the finger has climbed higher.
    void PlayRun(int score);
};

} // namespace gulpo::test

#pragma once

#include <memory>
#include <string_view>

#include "core/utility/state_machine.h"
#include "core/vocabulary/game_modes.h"
#include "ui/pages/page.h"

namespace gulpo {

class ButtonExtra;
class DateBadge;
class Dialog;
class Game;
class ScreenBorder;
class TutorialHand;
enum class DialogAnimations;

enum class GamePageStates {
    Idle = 0,     ///< the menu waits for a touch
    Starting = 1, ///< the mouth opens and the menu closes
    Playing = 2,
    GameOver = 4, ///< the mouth closes over the result
    Ending = 5,   ///< the second right after a run, with its red border
    GoHome = 6,   ///< never entered
    Sharing = 7,
    Tutorial = 8, ///< a hand asks for the finger
    nrOfStates = 9,
};

enum class GamePageEvents { Touch, Done, Game_Over, Share, Replay, Home, Start_Daily, Start_Challenge, nrOfEvents };

std::string_view NameOf(GamePageStates state);

/// The page that the whole game runs on. It leads from the menu through a run and back, passes the finger on to the
/// game, and hosts one dialog at a time.
class PageGame final : public Page {
public:
    PageGame();
    ~PageGame() override;

    GamePageStates state() const { return _stateMachine.state(); }
    Game& game() const { return *_game; }

    /// The hosted dialog, or null. Those that others open are not the page's concern.
    Dialog* dialog() const { return _dialog.get(); }

    /// Whether a finger on the screen would start a run now.
    bool isReadyForRun() const;

    void Start() override;
    void HandleUpdate() override;

    bool HandleSingleTouchBegan(const engine::Touch& touch) override;
    void HandleSingleTouchMoved(const engine::Touch& touch) override;
    void HandleSingleTouchEnded(const engine::Touch& touch) override;
    void HandleSingleTouchCanceled(const engine::Touch& touch) override { HandleSingleTouchEnded(touch); }

    /// Moves on to today's challenge when the day has changed, unless a run of the old one is under way.
    void CheckIfCurrentDailyChallengeIsStillValid(bool closeDailyChallengeDialogIfOpen);

private:
    // The states, in page_game.cpp.
    void FillStateTable();
    void CreateMascot();
    static void PlayMenuMusic();
    void Fire(GamePageEvents event) { _stateMachine.HandleEvent(event); }
    void Enter(GamePageStates state);
    void UpdateIdle();
    void UpdateStarting();
    void UpdateTutorial();
    void UpdatePlaying();
    void UpdateEnding();
    void UpdateGameOver();
    void UpdateSharing();
    void ReopenMenu();
    void EndRunForLettingGo();

    // Into a run, in page_game_start.cpp.
    void Action1();  // starts a normal run
    void Action5();  // starts a daily run
    void Action10(); // starts a challenge
    void Action2();  // the mouth is open
    void Action9();  // the finger has answered the tutorial
    void ClearStageForPlay();
    void StartNewGame(GameModes gameMode);
    void ShowTutorial();
    void HideTutorial();
    bool IsDailyRunUnderWay() const;

    // Out of it, in page_game_over.cpp.
    void Action3(); // records the run
    void Action4(); // shows its result
    void Action8(); // returns to the menu
    void ReopenPlayDialog();

    // The menu's buttons, in page_game_menu.cpp.
    void CreateMenu();
    void HandleSettingsPressed(float downTime);
    void HandleStatsPressed();
    void HandleTrailsPressed();
    void HandleDailyPressed();
    void HandleChallengesPressed();
    void HandleButtonExtraPressed(const ButtonExtra& button);
    void HandleUnlockPressed();
    void HandleFreeGiftPressed();
    void HandleSharePressed();
    void Action6(); // starts to share the score
    void Action7(); // has shared it

    // Hosting, in page_game_dialogs.cpp.
    bool CanOpenDialog() const { return state() == GamePageStates::Idle && !_dialog; }
    static void PrepDialogOpen(const Dialog* dialog);
    void Host(std::shared_ptr<Dialog> dialog, engine::Container& stage, DialogAnimations animation);
    void OpenMenuDialog(std::shared_ptr<Dialog> dialog);
    void OpenPlayDialog(std::shared_ptr<Dialog> dialog);
    void HandleDialogClosed(Dialog& dialog);
    void ActOnResult(const Dialog& dialog);
    void HandlePlayChoice(bool startGame, GamePageEvents startEvent, GameModes mode);
    void ReopenSettingsInNewLanguage();
    void DismissDialog();

    StateMachine<GamePageStates, GamePageEvents> _stateMachine;
    float _progress = 0;         // seconds in this state
    double _lastReleaseTime = 0; // when the finger was last lifted

    std::shared_ptr<engine::Container> _gameContainer;
    std::shared_ptr<Game> _game;
    std::shared_ptr<ScreenBorder> _border;
    std::shared_ptr<DateBadge> _dateBadge;
    std::shared_ptr<engine::Container> _monsterContainer;
    std::shared_ptr<TutorialHand> _tutorialHand;
    std::shared_ptr<Dialog> _dialog;
};

} // namespace gulpo

/*
 * Runs the page as a state machine. A table ties pairs of event and state to actions. In each
 * frame the update of the current state watches for the condition that ends it and fires an event,
 * and the action behind that event enters the next state. The touch handlers store the finger in
 * Core, where the updates poll it.
 */
#include "screens/page/page_game.h"

#include <functional>

#include "core/app/gulpo_main.h"
#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "gameplay/scenery/background.h"
#include "gameplay/scenery/tutorial_hand.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/runtime/time.h"
#include "screens/hud/score_board.h"
#include "screens/mascot/monster.h"
#include "screens/menu/menu.h"
#include "screens/page/date_badge.h"
#include "screens/page/screen_border.h"
#include "services/gifts/free_gift_manager.h"
#include "services/sharing/social_manager.h"
#include "ui/dialogs/dialog.h"

namespace gulpo {
namespace {

using State = GamePageStates;
using Event = GamePageEvents;

constexpr float MENU_MUSIC_DELAY = 2.5f;

/// So that a finger which is still stabbing at the last run does not start the next.
constexpr float MIN_IDLE_TIME = 2;

/// A finger may slip off the glass this briefly, if it comes back this near.
constexpr double MAX_RELEASE_TIME = 0.25;
constexpr float MAX_RELEASE_DISTANCE = 20;

constexpr float ENDING_TIME = 1;

/// To read the result of a daily or challenge run, before its dialog covers it.
constexpr float RESULT_READING_TIME = 1.5f;

} // namespace

// Without a default case, a compiler can warn when a new state has no name here.
std::string_view NameOf(GamePageStates state) {
    switch (state) {
    case State::Idle:
        return "Idle";
    case State::Starting:
        return "Starting";
    case State::Playing:
        return "Playing";
    case State::GameOver:
        return "GameOver";
    case State::Ending:
        return "Ending";
    case State::GoHome:
        return "GoHome";
    case State::Sharing:
        return "Sharing";
    case State::Tutorial:
        return "Tutorial";
    case State::nrOfStates:
        break;
    }
    return "";
}

PageGame::PageGame()
    : Page(PageTypes::GamePage),
      _stateMachine(static_cast<int>(State::nrOfStates), static_cast<int>(Event::nrOfEvents)) {
    FillStateTable();
    Background::instance().Init();
    _gameContainer = GulpoMain::stageGame->Add<engine::Container>();
    _game = std::make_shared<Game>();

    // From back to front.
    engine::Stage& gui = *GulpoMain::stageGui;
    _border = gui.Add<ScreenBorder>();
    _dateBadge = gui.Add<DateBadge>();
    CreateMascot();
    gui.AddChild(ScoreBoard::instance());
    CreateMenu();

    Stats::instance().scoreLast = 0; // the previous score is one of this launch
    _tutorialHand = std::make_shared<TutorialHand>(10, -engine::Screen::halfHeight() / 2);
    ScoreBoard::instance().SharePressed.Connect(this, &PageGame::HandleSharePressed);
    EnableSingleTouch();
}

PageGame::~PageGame() = default;

// The same event means something else in each state: Done runs Action2 after Starting, Action4
// after Ending, Action8 after GameOver and Action7 after Sharing.
void PageGame::FillStateTable() {
    const auto on = [this](Event event, State state, void (PageGame::*action)()) {
        _stateMachine.AddEventHandler(event, state, std::bind_front(action, this));
    };
    on(Event::Touch, State::Idle, &PageGame::Action1);
    on(Event::Start_Daily, State::Idle, &PageGame::Action5);
    on(Event::Start_Challenge, State::Idle, &PageGame::Action10);
    on(Event::Done, State::Starting, &PageGame::Action2);
    on(Event::Touch, State::Tutorial, &PageGame::Action9);
    on(Event::Game_Over, State::Playing, &PageGame::Action3);
    on(Event::Done, State::Ending, &PageGame::Action4);
    on(Event::Done, State::GameOver, &PageGame::Action8);
    on(Event::Share, State::Idle, &PageGame::Action6);
    on(Event::Done, State::Sharing, &PageGame::Action7);
}

void PageGame::CreateMascot() {
    _monsterContainer = GulpoMain::stageGui->Add<engine::Container>();
    // A quarter of the screen's height below its centre: -250 on a screen 1000 high.
    Core::monsterMouthY = -engine::Screen::halfHeight() / 2;
    _monsterContainer->AddChild(Monster::instance());
    Monster::instance().Close(/*showLogo=*/true);
}

// The menu is not opened here. UpdateIdle does that once the jaws, which CreateMascot has told to
// close, are shut.
void PageGame::Start() {
    Enter(State::Idle);
    PlayMenuMusic();
}

void PageGame::PlayMenuMusic() {
    SoundPlayer::instance().PlayMusic("Menu", MENU_MUSIC_DELAY);
}

// Change state through this method, since the timed checks count _progress from the moment of
// entry. A bare SetState would leave them the seconds of the state before.
void PageGame::Enter(State state) {
    _stateMachine.SetState(state);
    _progress = 0;

    // Both are still on the screen while a run starts, when whatever they opened could not be acted on.
    Menu::instance().SetInert(state != State::Idle);
    ScoreBoard::instance().SetInert(state != State::Idle);
}

void PageGame::HandleUpdate() {
    // A hosted dialog freezes the game, and in Idle there is no run to move on.
    if (!_dialog && state() != State::Idle) {
        _game->Update(Core::time);
    }
    Monster::instance().Update(Core::time);
    if (state() != State::Playing) {
        FreeGiftManager::instance().Update();
    }

    // Added before the switch, so the checks below count this frame too. An action that they fire
    // sets it back to zero through Enter.
    _progress += Core::time;
    switch (state()) {
    case State::Idle:
        return UpdateIdle();
    case State::Starting:
        return UpdateStarting();
    case State::Tutorial:
        return UpdateTutorial();
    case State::Playing:
        return UpdatePlaying();
    case State::Ending:
        return UpdateEnding();
    case State::GameOver:
        return UpdateGameOver();
    case State::Sharing:
        return UpdateSharing();
    case State::GoHome:
    case State::nrOfStates:
        break;
    }
}

bool PageGame::isReadyForRun() const {
    return CanOpenDialog() && Menu::instance().menuState == MenuStates::Open && _progress > MIN_IDLE_TIME;
}

// Core::touched tells that a finger is down, not that it has just come down. One that is set down
// too early and held starts the run as soon as isReadyForRun allows it.
void PageGame::UpdateIdle() {
    if (Monster::instance().state() == MonsterStates::Closed && Menu::instance().menuState == MenuStates::Closed) {
        ReopenMenu();
    }
    if (Core::touched && isReadyForRun()) {
        Fire(Event::Touch);
    }
}

// Puts back the menu that UpdateStarting took off the stage. Behind a dialog the buttons are left
// as they are, because HandleDialogClosed updates them later.
void PageGame::ReopenMenu() {
    Menu& menu = Menu::instance();
    GulpoMain::stageGui->AddChild(menu);
    if (_dialog) {
        menu.MoveBehind(*_dialog);
    } else {
        menu.UpdateButtons();
    }
    CheckIfCurrentDailyChallengeIsStillValid(/*closeDailyChallengeDialogIfOpen=*/false);
    menu.Open(/*instant=*/false);
}

void PageGame::UpdateStarting() {
    // Waits for both animations, whichever takes longer, so the menu is not taken away halfway
    // through closing.
    if (Monster::instance().state() == MonsterStates::Open && Menu::instance().menuState == MenuStates::Closed) {
        Menu::instance().RemoveFromContainer();
        Fire(Event::Done);
    }
}

void PageGame::UpdateTutorial() {
    if (Core::touched || _game->isPlaying()) {
        Fire(Event::Touch);
    }
}

// The game's own end comes first, so a run that is already lost is not ended again for letting go.
// A finger lifted at 10.00 s may still be up at 10.20 s, but at 10.30 s the run is over.
void PageGame::UpdatePlaying() {
    if (_game->state() == GameStates::Game_Over) {
        Fire(Event::Game_Over);
    } else if (!Core::touched && _game->isPlaying() &&
               engine::Time::timeSinceStart() - _lastReleaseTime > MAX_RELEASE_TIME) {
        EndRunForLettingGo();
    }
}

void PageGame::EndRunForLettingGo() {
    // In screenshot mode a run goes on without a finger.
    if (!Core::screenshotMode) {
        _game->GameOverRelease();
        Fire(Event::Game_Over);
    }
}

void PageGame::UpdateEnding() {
    _border->Pulse(Core::time);
    if (_progress >= ENDING_TIME) {
        _border->Hide();
        Fire(Event::Done);
    }
}

// A normal run moves on as soon as the jaws are shut. The other modes also wait out the reading
// time, because Action8 then opens their dialog.
void PageGame::UpdateGameOver() {
    if (Monster::instance().state() == MonsterStates::Closed &&
        (_game->mode() == GameModes::Normal || _progress > RESULT_READING_TIME)) {
        Fire(Event::Done);
    }
}

void PageGame::UpdateSharing() {
    SocialManager::instance().Update(Core::time);
    if (SocialManager::instance().state() == SocialManagerStates::Idle) {
        Fire(Event::Done);
    }
}

bool PageGame::HandleSingleTouchBegan(const engine::Touch& touch) {
    // Must come before the new position is stored, as it measures from where the finger last was.
    // A finger that comes back 30 away ends the run even within the quarter second.
    if (state() == State::Playing && glm::distance(Core::touchPosScreen, touch.position) > MAX_RELEASE_DISTANCE) {
        EndRunForLettingGo();
    }
    Core::touched = true;
    Core::touchPosScreen = touch.position;
    return true;
}

void PageGame::HandleSingleTouchMoved(const engine::Touch& touch) {
    Core::touchPosScreen = touch.position;
}

void PageGame::HandleSingleTouchEnded(const engine::Touch& touch) {
    // UpdatePlaying measures the slip from here.
    _lastReleaseTime = engine::Time::timeSinceStart();
    Core::touchPosScreen = touch.position;
    Core::touched = false;
}

} // namespace gulpo

/*
 * Builds the stage once per launch and sets up each run on it. The constructor hands the layers to
 * Core, makes the pools and then warms up the score markers, which need both. StartNewGame clears
 * the last run, resets the shared state in Core, lets the mode's set-up prepare builder, splatters
 * and score board, and only then resets the contraptions and lays the first stretch of track. The
 * run stays Idle until the frame code or Intro starts play.
 */
#include "gameplay/game/game.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/contraptions_manager.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/app/gulpo_main.h"
#include "core/math/qv_random.h"
#include "core/records/stats.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "gameplay/gizmos/dots.h"
#include "gameplay/markers/remote_score_markers.h"
#include "gameplay/scenery/background.h"
#include "gameplay/scenery/demo_hand.h"
#include "gameplay/scenery/warning.h"
#include "gameplay/splatters/splatter_field.h"
#include "gameplay/trails/trail.h"
#include "platform/device/screen.h"
#include "platform/runtime/log.h"
#include "platform/scene/stage.h"
#include "screens/hud/score_board.h"
#include "ui/particles/particle_systems.h"
#include "ui/text/text_bar.h"

namespace gulpo {
namespace {

/// The track is empty up to here, which leaves the player a moment to settle.
constexpr float FIRST_CONTRAPTION_Y = 240;

constexpr float TITLE_DELAY = 0.75f;

// Accepts an empty pointer, so CleanUp works whatever the run had created. Dropping our reference
// alone would not take the node out of its container.
template <class T>
void Discard(std::shared_ptr<T>& node) {
    if (node) {
        node->RemoveFromContainer();
        node.reset();
    }
}

} // namespace

std::string_view NameOf(GameStates state) {
    // The names have to stay in the order of GameStates, and `at` throws for a value beyond them.
    // The views outlive the temporary array because they point at string literals.
    return std::array{"Idle", "Playing", "Game_Over"}.at(static_cast<std::size_t>(state));
}

Game::Game()
    : _layers(*GulpoMain::stageGame),
      _builder(*this),
      _particleSystem(std::make_unique<ParticleSystems>(256, 8)),
      _splatters(std::make_unique<SplatterField>(*_layers.splatters)) {
    Core::FitToScreen();
    engine::Log("Core.gameScale: {}, gameScaleInv: {}", Core::gameScale, Core::gameScaleInv);
    GulpoMain::stageBackground->SetScale(Core::gameScale);
    GulpoMain::stageGame->SetScale(Core::gameScale);

    Dots::instance().dotLayer = _layers.dots.get();
    Core::shadowLayer = _layers.shadows.get();
    Core::baseLayer = _layers.paths.get();
    Core::markerLayer = _layers.scoreMarkers.get();

    Core::Init();
    ContraptionsManager::instance().Init();
    _remoteScoreMarkers = std::make_unique<RemoteScoreMarkers>(*_layers.remoteScoreMarkers);
    WarmUpScoreMarkers();
}

Game::~Game() = default;

/// Has the pool make every marker that a run can need, and the font every letter on them, before play begins.
void Game::WarmUpScoreMarkers() {
    for (const char* key : {"MARKER_OVERALL_RECORD", "MARKER_DAILY_RECORD", "MARKER_SESSION_RECORD",
                            "MARKER_PREVIOUS_SCORE", "MARKER_AVERAGE_SCORE", "MARKER_CHALLENGE_RECORD"}) {
        Core::AddScoreMarker(0, *this, Text(key));
    }
    // From '!' (33) to '~' (126) makes 94 characters, which `iota` then writes over the blanks.
    std::string printableAscii('~' - '!' + 1, ' ');
    std::iota(printableAscii.begin(), printableAscii.end(), '!');
    Core::AddScoreMarker(0, *this, printableAscii);
    // Returned only now: with all seven markers in play together the pool has to supply seven
    // separate ones, whereas returning each at once could have reused the same one.
    Core::RemoveAllGizmos();
}

void Game::StartNewGame(GameModes gameMode) {
    CleanUp();
    // Set before the calls below, since BackgroundAfterLevel and the set-up functions read it.
    _mode = gameMode;
    _state = GameStates::Idle;
    _gameOverByHit = false;
    _cleared = false;
    _progress = 0;

    _view.Reset();
    SetPosition(0, 0);
    GulpoMain::stageGame->SetPosition(0, 0);
    Core::touchPos = {};
    Core::pulse_normal = 0;
    Core::pulse_phased = 0;

    Background::instance().Reset();
    Background::instance().NextBackground(BackgroundAfterLevel(0), -Core::gameHalfHeight);

    if (_mode == GameModes::Normal) {
        SetUpNormalRun();
    } else if (_mode == GameModes::Daily) {
        SetUpDailyRun();
    } else {
        SetUpChallengeRun();
    }

    ContraptionsManager::instance().ResetForNewGame(FIRST_CONTRAPTION_Y, Core::activeSeed, _mode);
    Stats::instance().ResetForNewGame(_mode);
    // Covers the empty stretch before the first contraption. AddNewGizmos adds splatters just for
    // the stretch that it builds itself.
    _splatters->AddSplattersFromList(0, FIRST_CONTRAPTION_Y);
    AddNewGizmos();

    if (Core::showDemoHand) {
        EnableDemoHand();
    }
}

void Game::SetUpEndlessRun() {
    _splatters->StartRun(_mode);
    _builder.StartLevels(_mode);
    ScoreBoard::instance().SetModeToScore();
}

void Game::SetUpNormalRun() {
    SetUpEndlessRun();
    if (_warningNeeded != Lesson::None) {
        ShowWarning();
        // Cleared after ShowWarning has read it, so a lesson is shown once. One learnt in another
        // mode waits here for the next normal run.
        _warningNeeded = Lesson::None;
    }
}

void Game::SetUpDailyRun() {
    DailyChallengeData& day = *Core::currentDailyChallange;
    // Counted and saved at the start, so a run that is abandoned still counts as an attempt.
    ++day.attempts;
    DailyChallangeMananger::Save();
    SetUpEndlessRun();

    const std::string& month = Text("MONTH_" + std::to_string(day.date.month()));
    ShowTitle(Text("DAILY_CHALLENGE"), Text("DATE", month, day.date.day()));
}

void Game::SetUpChallengeRun() {
    ChallengeInfo& challenge = *Core::activeChallenge;
    ++challenge.attemptCount;
    ChallengesData::Save();

    // Without a positive speed, the view keeps what Reset gave it.
    if (challenge.speed > 0) {
        _view.SetChallengeSpeed(static_cast<float>(challenge.speed));
    }
    _splatters->StartRun(_mode, challenge.challengeNr);
    _builder.StartChallenge(challenge);
    ScoreBoard::instance().SetModeToBar(static_cast<float>(challenge.length) * Defines::SCORE_PER_CELL,
                                        static_cast<float>(challenge.bestScore));

    ShowTitle(Text("CHALLENGE"), Text(challenge.challengesSetId) + " " + std::to_string(challenge.number()));
}

void Game::ShowWarning() {
    // On the ground, so that it scrolls away with the track.
    _warning = _warningNeeded == Lesson::AvoidTheTeeth
                   ? _layers.dots->Add<Warning>("Warning_No_Touch", Text("AVOID_THE_TEETH"))
                   : _layers.dots->Add<Warning>("Warning_Dont_Let_Go", Text("DONT_LET_GO"));

    const ScoreBoard& board = ScoreBoard::instance();
    // The board's lower edge, converted to game units, less half the warning's height, so that the
    // warning's top meets that edge. With gameY 400, scoreHeight 100, gameScaleInv 0.5 and a
    // warning 60 high, this is 350 * 0.5 - 30 = 145. The lower of this and a quarter of the screen
    // height is used.
    const float belowScore = (board.gameY() - board.scoreHeight() / 2) * Core::gameScaleInv - _warning->height() / 2;
    _warning->SetY(std::min(engine::Screen::halfHeight() / 2, belowScore));
    _warning->SetRotation(static_cast<float>(QVRandom::Range(-10, 10)));
}

void Game::ShowTitle(std::string_view title, std::string_view subtitle) {
    _textBar = Add<TextBar>(title, subtitle, "", engine::BLACK, Defines::textColor, TITLE_DELAY);
    _textBar->SetY(Core::gameHeight * 0.2f);
}

int Game::BackgroundAfterLevel(int levelNr) const {
    if (_mode == GameModes::Challenge) {
        // Challenge backgrounds are numbered after the normal ones. With 6 normal and 4 challenge
        // backgrounds, challenge 9 gets 6 + 9 % 4 = 7, whatever the level.
        return Background::nrOfNormalBackgrounds +
               Core::activeChallenge->number() % Background::nrOfChallengeBackgrounds;
    }
    int first = 0;
    if (_mode == GameModes::Daily) {
        const engine::DateTime& date = Core::currentDailyChallange->date;
        first = date.year() + date.month() + date.day();
    }
    // Consecutive levels step through the normal backgrounds and wrap around. If `first` is 2047
    // and there are 5, level 0 gets 2 and level 3 gets 0.
    return (first + levelNr) % Background::nrOfNormalBackgrounds;
}

void Game::EnableDemoHand() {
    Discard(_demoHand);
    _demoHand = _layers.demoHand->Add<DemoHand>();
}

void Game::Intro() {
    _state = GameStates::Playing;
    _progress = 0;
}

// Leaves the state and the outcome flags alone, so they can still be read until StartNewGame
// resets them. The player node also stays for the next run.
void Game::CleanUp() {
    _view.SetCoasting(false);
    _particleSystem->Flush();
    Core::RemoveAllGizmos();
    _splatters->RemoveAllSplatters();
    _remoteScoreMarkers->Reset();
    Discard(_trail);
    Discard(_textBar);
    Discard(_warning);
    Discard(_demoHand);

    // No track is left to have dots.
    Dots::instance().StartPositioningDots();
    Dots::instance().EndPositioningDots();
}

} // namespace gulpo

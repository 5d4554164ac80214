#pragma once

#include <memory>
#include <string_view>

#include "core/vocabulary/game_modes.h"
#include "gameplay/game/game_layers.h"
#include "gameplay/game/game_view.h"
#include "gameplay/game/track_builder.h"
#include "gameplay/markers/line_listener.h"
#include "platform/scene/container.h"

namespace gulpo {

class DemoHand;
class Gizmo;
class ParticleSystems;
class Player;
class RemoteScoreMarkers;
class SplatterField;
class TextBar;
class Trail;
class Warning;

/// A run waits for the finger, is played, and coasts to a stop.
enum class GameStates { Idle, Playing, Game_Over };

std::string_view NameOf(GameStates state);

/// Plays runs on the game stage. There is one for the whole launch; the node itself holds only a run's title banner.
class Game final : public engine::Container, public LineListener {
public:
    Game();
    ~Game() override;

    GameStates state() const { return _state; }
    void SetState(GameStates state) { _state = state; }
    bool isPlaying() const override { return _state == GameStates::Playing; }
    GameModes mode() const { return _mode; }

    /// How the last run ended: by a bite, at a challenge's finish line, or, when neither, by letting go.
    bool gameOverByHit() const { return _gameOverByHit; }
    bool cleared() const { return _cleared; }

    /// Reads `Core::activeSeed` and, as the mode needs, `Core::currentDailyChallange` or `Core::activeChallenge`.
    void StartNewGame(GameModes gameMode);

    /// Takes everything of the last run off the stage.
    void CleanUp();

    /// Starts play at once, without a trail or music.
    void Intro();
    void EnableDemoHand();

    /// One frame, of `time` seconds.
    void Update(float time);

    /// The part of a frame that retires, moves and hit-tests the gizmos, and lays out their dots and shadows. After
    /// `Core::CalcPulses(0)` it runs with the clock standing still.
    void UpdateGizmos();

    /// The three endings. They do nothing unless a run is being played.
    void GameOver();
    void GameOverRelease();
    void GameOverChallengeCleared();

    void LevelEndEnteredScreen(const LevelEnd& levelEnd) override;
    void LevelEndPassed(const LevelEnd& levelEnd) override;
    void ScoreMarkerPassed(const ScoreMarker& scoreMarker) override;

private:
    /// What the last run's ending has to teach the player.
    enum class Lesson { None, DontLetGo, AvoidTheTeeth };

    // Set-up, in game.cpp.
    void WarmUpScoreMarkers();
    void SetUpEndlessRun();
    void SetUpNormalRun();
    void SetUpDailyRun();
    void SetUpChallengeRun();
    void ShowWarning();
    void ShowTitle(std::string_view title, std::string_view subtitle);
    int BackgroundAfterLevel(int levelNr) const;

    // The frame, in game_frame.cpp.
    void WaitForFinger();
    void StartPlaying();
    void AttachTrail();
    void AddNewGizmos();
    void UpdateGizmo(Gizmo& gizmo);

    // Endings and lines, in game_events.cpp.
    void EndRun();
    void CelebrateLine(float y, std::string_view sound);

    GameLayers _layers;
    GameView _view;
    TrackBuilder _builder;
    std::unique_ptr<ParticleSystems> _particleSystem;
    std::unique_ptr<SplatterField> _splatters;
    std::unique_ptr<RemoteScoreMarkers> _remoteScoreMarkers;

    GameModes _mode = GameModes::Normal;
    GameStates _state = GameStates::Idle;
    bool _gameOverByHit = false;
    bool _cleared = false;
    float _progress = 0; // seconds that the run has waited for the finger
    Lesson _warningNeeded = Lesson::None;

    std::shared_ptr<Player> _player;
    std::shared_ptr<Trail> _trail;
    std::shared_ptr<TextBar> _textBar;
    std::shared_ptr<Warning> _warning;
    std::shared_ptr<DemoHand> _demoHand;
};

} // namespace gulpo

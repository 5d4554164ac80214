#pragma once

#include <memory>

#include "core/vocabulary/game_modes.h"
#include "platform/runtime/process_state.h"
#include "platform/runtime/signal.h"
#include "platform/scene/slice_sprite.h"
#include "screens/hud/bump.h"
#include "ui/layout/f_spacer.h"

namespace engine {
class Label;
}

namespace gulpo {

class ChallengeBar;
class FButtonScale;
class Medal;
class RecordLine;

enum class ScoreBoardStates { Hidden, Game, Game_Over, Sharing };
enum class ScoreBoardModes { Score, Bar };

/// The score, or a challenge's progress, at the top of the screen. After a run it comes down onto the mascot's
/// forehead with the verdict, the medal and the share button.
class ScoreBoard final : public FSpacer {
public:
    using ScoreBoardEventHandler = engine::Signal<>;

    ScoreBoardEventHandler SharePressed;
    ScoreBoardStates scoreBoardState = ScoreBoardStates::Hidden;

    static ScoreBoard& instance() { return engine::Singleton<ScoreBoard>::Get(); }

    ScoreBoard();

    void ShowGame();
    void ShowGameOver(GameModes mode, float delay);
    void PrepSharing();
    void StopSharing();
    void Hide();

    /// The medal of the last normal run, if it won one. It stays until the next run.
    void AddMedal();
    bool HasMedal() const { return _medal != nullptr; }

    void SetModeToScore() { SetMode(ScoreBoardModes::Score); }

    /// A bar that `maxScore` fills, with a mark at the record.
    void SetModeToBar(float maxScore, float currentRecord);

    float maxScore() const;
    void SetMaxScore(float maxScore);

    float gameY() const { return _gameY; }
    float gameOverY() const { return _gameOverY; }
    float scoreHeight() const;

private:
    void AddBackground();
    void FindRestingHeights();
    void AddShareButton();

    void SetMode(ScoreBoardModes mode);
    void ScaleShareButton(float scale, float delay = 0);
    void MoveTo(float endY, ScoreBoardStates state);

    void Update();
    void UpdateScore();
    void UpdateMove();
    void RideWithJaw();

    std::shared_ptr<engine::SliceSprite> _background;
    std::shared_ptr<engine::Label> _scoreLabel;
    std::shared_ptr<RecordLine> _recordLine;
    std::shared_ptr<ChallengeBar> _bar;
    std::shared_ptr<FButtonScale> _buttonShare; // null where there is nowhere to share to
    std::shared_ptr<Medal> _medal;

    int _displayedScore = 0;
    Bump _bump;

    float _hiddenY = 0;
    float _gameY = 0;
    float _gameOverY = 0;
    float _sharingY = 0;

    bool _moving = false;
    float _moveDelay = 0;
    float _moveProgress = 0;
    float _moveStartY = 0;
    float _moveEndY = 0;
};

} // namespace gulpo

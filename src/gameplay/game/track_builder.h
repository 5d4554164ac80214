#pragma once

#include <optional>

#include "core/vocabulary/game_modes.h"
#include "gameplay/game/challenge_script.h"

namespace gulpo {

class LineListener;
struct ChallengeInfo;

/// Fills the track ahead of the screen with contraptions, and keeps them clear of the level lines that it places.
class TrackBuilder {
public:
    /// A run that ends at this score or below has not got past its first contraption, and meets it again.
    static constexpr int FALSE_START_SCORE = 24;

    explicit TrackBuilder(LineListener& game) : _game(game) {}

    /// The number of the level line ahead.
    int levelNr() const { return _levelNr; }

    /// These place the first level line, or the finish line.
    void StartLevels(GameModes mode);
    void StartChallenge(const ChallengeInfo& challenge);

    /// Sets the difficulty, and builds one contraption if the build front is about to come into view.
    void AddNewGizmos();

    /// A level line has been passed: places the next, and packs the contraptions more tightly.
    void NextLevel();

private:
    void PlaceLevelEnd();
    float CalcDifficulty() const;
    int PickContraption() const;

    /// What a normal run has in place of the pick, at its very start.
    std::optional<int> OpeningContraption() const;

    void Build(int contraptionId, float spacing);
    void JumpToNextLevel();

    LineListener& _game;
    GameModes _mode = GameModes::Normal;
    int _levelNr = 0;
    float _createGizmosUntil = 0; // contraptions end below this height
    float _contraptionSpacing = 0;
    int _contraptionsCreated = 0;
    ChallengeScript _challengeContraptions;
};

} // namespace gulpo

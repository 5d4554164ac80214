#pragma once

#include <vector>

#include "contraptions/contraption.h"
#include "core/math/qv_random.h"
#include "core/vocabulary/game_modes.h"

namespace gulpo {

/// Picks contraptions from the catalogue and stacks them up the playfield. A run's seed decides every draw.
class ContraptionsManager {
public:
    /// What `GetRandomContraption` gives when nothing fits.
    static constexpr int NONE = -1;

    static ContraptionsManager& instance();

    /// Registers the catalogue. Once per launch.
    void Init();

    /// Throws `engine::Error` when the id is taken.
    void AddContraption(int contraptionId, Contraption contraption);

    /// Seeds both streams, shuffles the mode's candidates and puts the build front at `startY`.
    void ResetForNewGame(float startY, int seed, GameModes gameMode);

    /// Seeds the choices anew; the candidates' order and the layouts' draws go on as they were.
    void ResetContraptionRandom(int seed);

    /// The id of a contraption that fits into that height at the current difficulty, or `NONE`. Always takes one draw.
    int GetRandomContraption(float maxHeight);

    /// Builds it at the build front and moves the front past it. An unknown id does nothing.
    void CreateContraption(int contraptionId);

    void AddSpacing(float spacing) { _currentY += spacing; }

    /// The build front: the world height up to which the playfield is filled.
    float currentY() const { return _currentY; }
    void SetCurrentY(float y) { _currentY = y; }

    int ContraptionCount() const { return static_cast<int>(_contraptions.size()); }

    /// In the order of registration.
    const std::vector<Contraption>& contraptions() const { return _contraptions; }

    /// Null for an unknown id.
    const Contraption* FindContraption(int contraptionId) const;

private:
    std::vector<Contraption> _contraptions;
    std::vector<Contraption> _candidates;
    float _currentY = 0;
    QVSeededRandom _randomC{0}; // which contraption comes next
    QVSeededRandom _randomO{0}; // the candidates' order, and how each layout turns out
};

} // namespace gulpo

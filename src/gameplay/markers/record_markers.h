#pragma once

#include <string_view>

#include "core/vocabulary/game_modes.h"

namespace gulpo {

class LineListener;

/// Decides which of the player's own scores get a line in a newly built band of the track.
class RecordMarkers {
public:
    RecordMarkers(LineListener& game, float fromY, float toY) : _game(game), _fromY(fromY), _toY(toY) {}

    /// The scores that matter in that mode, the most important first.
    void AddScoreMarkers(GameModes mode) const;

    /// Nothing for a score that is trivial, outside the band, or too near to one that has a line.
    void AddScoreMarker(int score, std::string_view text) const;

private:
    LineListener& _game;
    float _fromY;
    float _toY;
};

} // namespace gulpo

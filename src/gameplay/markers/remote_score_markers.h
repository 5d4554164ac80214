#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/utility/object_pool.h"
#include "core/vocabulary/game_modes.h"
#include "gameplay/markers/remote_score_marker.h"

namespace gulpo {

struct ScoreSet;

/// Marks the scores of friends and of other players as the track is built up to them.
class RemoteScoreMarkers {
public:
    explicit RemoteScoreMarkers(engine::Container& layer);

    /// Removes every marker, and starts again from the foot of the leaderboards.
    void Reset();

    /// From the mode's leaderboard, if it has one and that has been loaded.
    void AddRemoteScoreMarkers(GameModes mode, float fromY, float toY);
    void AddRemoteScoreMarkers(const ScoreSet& scores, float fromY, float toY);

    /// Nothing for the player's own row, for a trivial score, or while the screen has enough markers.
    void AddRemoteScoreMarker(const Score& score);

    /// Removes those that have left the screen.
    void UpdateScoreMarkers();

private:
    /// How far a run has come up a list of rows, which has the highest score first.
    struct Climb {
        std::optional<std::size_t> rowsLeft;
        std::int64_t scoreToBeat = 0;
    };

    /// After a row is marked, the next must be more than `spacing` points higher.
    void MarkRows(std::span<const Score> rows, Climb& climb, int spacing, float fromY, float toY);
    void Remove(RemoteScoreMarker& marker);

    engine::Container& _layer;
    ObjectPool<RemoteScoreMarker> _markers;
    Climb _friends;
    Climb _global;
};

} // namespace gulpo

/*
 * Walks up the friends' and the global rows as new bands of track are built, and puts a pooled
 * marker at the rows that fall within a band. Each list remembers its place and the score to beat
 * between calls, so bands have to come from the bottom upward, and a new run has to begin with
 * Reset. Markers that drop below the screen go back to the pool, which makes room under the limit
 * on live ones.
 */
#include "gameplay/markers/remote_score_markers.h"

#include <algorithm>

#include "contraptions/daily/daily_challenge_data.h"
#include "gameplay/core.h"
#include "gameplay/markers/score_height.h"
#include "services/scores/scores_and_achievements_manager.h"

namespace gulpo {
namespace {

constexpr int PREFILL = 5;
constexpr std::size_t MAX_LIVE_MARKERS = 4;
constexpr int HIGHEST_TRIVIAL_SCORE = 10;

} // namespace

RemoteScoreMarkers::RemoteScoreMarkers(engine::Container& layer)
    : _layer(layer), _markers([] { return std::make_shared<RemoteScoreMarker>(Core::gameWidth); }, PREFILL) {}

void RemoteScoreMarkers::Reset() {
    while (!_markers.objects().empty()) {
        Remove(*_markers.objects().back());
    }
    _friends = {};
    _global = {};
}

void RemoteScoreMarkers::AddRemoteScoreMarkers(GameModes mode, float fromY, float toY) {
    ScoresAndAchievementsManager& service = ScoresAndAchievementsManager::instance();
    if (mode == GameModes::Challenge || service.scoreLoadState() != ScoreLoadStates::Done) {
        return;
    }
    const Leaderboards board = mode == GameModes::Daily
                                   ? Core::FindLeaderboardForDate(Core::currentDailyChallange->date)
                                   : Leaderboards::Best_Score;
    AddRemoteScoreMarkers(service.GetScoreSet(board), fromY, toY);
}

void RemoteScoreMarkers::AddRemoteScoreMarkers(const ScoreSet& scores, float fromY, float toY) {
    // Friends go first because the score they reach raises the bar for the global rows.
    MarkRows(scores.friendScores, _friends, 0, fromY, toY);

    // Strangers make way for friends, and stand about a screen apart.
    _global.scoreToBeat = std::max(_global.scoreToBeat, _friends.scoreToBeat);
    MarkRows(scores.globalScores, _global, 2 * Core::cellsHigh, fromY, toY);
}

void RemoteScoreMarkers::MarkRows(std::span<const Score> rows, Climb& climb, int spacing, float fromY, float toY) {
    if (rows.empty()) {
        return;
    }

    // A list that was loaded anew in the middle of the run may have become shorter.
    climb.rowsLeft = std::min(climb.rowsLeft.value_or(rows.size()), rows.size());
    for (std::size_t i = *climb.rowsLeft; i-- > 0;) {
        const Score& row = rows[i];
        // The bar starts at 0 and must be exceeded, so rows without points are skipped and friends
        // with equal scores share one marker.
        if (row.score <= climb.scoreToBeat) {
            continue;
        }
        const float y = HeightOfScore(row.score);
        if (y >= toY) {
            // The row is not counted as done, so the next band starts with it.
            return;
        }
        // Rows below the band are used up without a marker, as the track has already passed them.
        climb.rowsLeft = i;
        if (y >= fromY) {
            // With a spacing of 40, a marked row of 100 sets the bar to 140, and the next needs at
            // least 141. The bar rises even if the call below turns the row down.
            climb.scoreToBeat = row.score + spacing;
            AddRemoteScoreMarker(row);
        }
    }
}

void RemoteScoreMarkers::AddRemoteScoreMarker(const Score& score) {
    const std::string& localPlayerId = ScoresAndAchievementsManager::instance().localPlayerId();
    // Without a local id no row counts as the player's own, not even one whose id is empty too.
    const bool isOwn = !localPlayerId.empty() && score.playerId == localPlayerId;
    // A row that is turned down because of the limit is not tried again later, since MarkRows has
    // already moved past it.
    if (isOwn || score.score <= HIGHEST_TRIVIAL_SCORE || _markers.objects().size() >= MAX_LIVE_MARKERS) {
        return;
    }
    RemoteScoreMarker& marker = _markers.GetObject();
    marker.Reset(score);
    _layer.AddChild(marker);
}

void RemoteScoreMarkers::UpdateScoreMarkers() {
    // Goes backward because Remove takes markers out of the list that is being walked.
    for (std::size_t i = _markers.objects().size(); i-- > 0;) {
        RemoteScoreMarker& marker = *_markers.objects()[i];
        if (marker.y() + marker.height() < Core::bottomVisibleY) {
            Remove(marker);
        }
    }
}

void RemoteScoreMarkers::Remove(RemoteScoreMarker& marker) {
    marker.RemoveFromContainer();
    _markers.PutObject(marker);
}

} // namespace gulpo

/*
 * Offers the player's own scores that suit the game mode, one after another, and adds a line for
 * each that passes a filter of value, band and distance. A line that has been added blocks later
 * ones close to it, so the order of the offers decides which text is shown where scores nearly
 * coincide.
 */
#include "gameplay/markers/record_markers.h"

#include <algorithm>
#include <cmath>

#include "contraptions/challenges/challenge_info.h"
#include "contraptions/daily/daily_challenge_data.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "core/utility/object_pool.h"
#include "gameplay/core.h"
#include "gameplay/markers/score_height.h"
#include "gameplay/markers/score_marker.h"

namespace gulpo {
namespace {

constexpr int LOWEST_MARKED_SCORE = 10;
constexpr float MIN_LINE_DISTANCE = 20;

bool HasLineNear(float y) {
    // Lines from earlier bands count as well. A line at 500 blocks 481 and 519, but not 480 or
    // 520, which are exactly the minimum away.
    return std::ranges::any_of(Core::scoreMarkers->objects(),
                               [y](const ScoreMarker* line) { return std::abs(line->y() - y) < MIN_LINE_DISTANCE; });
}

/// A best score at the finish is marked by the finish line.
bool IsBestShortOfFinish(const ChallengeInfo& challenge) {
    return HeightOfScore(challenge.bestScore) < static_cast<float>(challenge.length) * Core::cellHeight;
}

} // namespace

void RecordMarkers::AddScoreMarkers(GameModes mode) const {
    if (mode == GameModes::Normal) {
        const Stats& stats = Stats::instance();
        // If today's record is also the overall one, only this first line appears, as the second
        // falls on the same height.
        AddScoreMarker(stats.scoreRecord, Text("MARKER_OVERALL_RECORD"));
        AddScoreMarker(stats.scoreDailyRecord, Text("MARKER_DAILY_RECORD"));
        AddScoreMarker(stats.scoreSessionRecord, Text("MARKER_SESSION_RECORD"));
        AddScoreMarker(stats.scorePrevious, Text("MARKER_PREVIOUS_SCORE"));
        // The fraction is dropped, so an average of 57.9 is marked at 57.
        AddScoreMarker(static_cast<int>(stats.scoreAverage), Text("MARKER_AVERAGE_SCORE"));
    } else if (mode == GameModes::Daily && Core::currentDailyChallange) {
        AddScoreMarker(Core::currentDailyChallange->record, Text("MARKER_CHALLENGE_RECORD"));
    } else if (mode == GameModes::Challenge && Core::activeChallenge && IsBestShortOfFinish(*Core::activeChallenge)) {
        AddScoreMarker(Core::activeChallenge->bestScore, Text("MARKER_CHALLENGE_RECORD"));
    }
}

void RecordMarkers::AddScoreMarker(int score, std::string_view text) const {
    const float y = HeightOfScore(score);
    // Both edges belong to the band. A score on the border of two bands is offered in each, and
    // the line from the first keeps out the second while it is live.
    if (score >= LOWEST_MARKED_SCORE && !Core::screenshotMode && y >= _fromY && y <= _toY && !HasLineNear(y)) {
        Core::AddScoreMarker(y, _game, text);
    }
}

} // namespace gulpo

/*
 * Lays contraptions one after another up the track and leaves room around the level lines.
 * StartLevels or StartChallenge has to run first, to place a line and set the height at which
 * building stops short of it. Each AddNewGizmos call then compares the build front, which
 * ContraptionsManager holds, with the top of the screen, and either builds one contraption or
 * jumps over the line. NextLevel follows the player instead, and so lags behind the build front.
 */
#include "gameplay/game/track_builder.h"

#include <algorithm>
#include <string>

#include "contraptions/challenges/challenge_info.h"
#include "contraptions/contraptions_manager.h"
#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "core/records/stats.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"

namespace gulpo {
namespace {

constexpr float CELL = Core::cellHeight;
constexpr float LEVEL_HEIGHT = Defines::CELLS_PER_LEVEL * CELL;
constexpr auto POINTS_PER_LEVEL = static_cast<int>(Defines::CELLS_PER_LEVEL * Defines::SCORE_PER_CELL);

/// The track is kept built this far above the screen.
constexpr float BUILD_AHEAD = 80;

// The gap between contraptions narrows from level to level, in cells.
constexpr float WIDEST_SPACING = 4;
constexpr float NARROWEST_SPACING = 1;
constexpr float NARROWEST_AT_LEVEL = 13;

// The scroll offsets at which the difficulty is at its greatest.
constexpr float HARDEST_AT_OFFSET = -10000;
// Both limits are negative because the offset falls as the view climbs. A daily run gets there in
// half the distance.
constexpr float DAILY_HARDEST_AT_OFFSET = -5000;

/// The gentle layouts that open a player's runs until they have a record.
constexpr int BEGINNERS_FIRST = 24;
constexpr int BEGINNERS_SECOND = 47;

constexpr int DIAMOND_PERCENT_PER_CONTRAPTION = 25;
constexpr int MAX_DIAMONDS_NEEDED = 3;

float FinishY(const ChallengeInfo& challenge) {
    return static_cast<float>(challenge.length) * CELL;
}

} // namespace

void TrackBuilder::StartLevels(GameModes mode) {
    _mode = mode;
    _contraptionsCreated = 0;
    _challengeContraptions = {};
    _contraptionSpacing = WIDEST_SPACING * CELL;
    // PlaceLevelEnd reads the number, so it has to be set first.
    _levelNr = 1;
    PlaceLevelEnd();
}

void TrackBuilder::StartChallenge(const ChallengeInfo& challenge) {
    _mode = GameModes::Challenge;
    _contraptionsCreated = 0;
    _challengeContraptions = ChallengeScript(challenge.contraptions.value_or(""));
    _contraptionSpacing = challenge.spacing * CELL;
    _createGizmosUntil = FinishY(challenge) - Core::levelSpacing;
    Core::AddLevelEnd(FinishY(challenge), _game, Text("FINISH"), _levelNr);
}

void TrackBuilder::NextLevel() {
    ++_levelNr;
    PlaceLevelEnd();
    // At level 2 the gap is 4 - 3 * 2 / 13, about 3.54 cells. From level 13 on, the max below
    // holds it at one cell.
    const float cells =
        QVMath::Lerp(WIDEST_SPACING, NARROWEST_SPACING, static_cast<float>(_levelNr) / NARROWEST_AT_LEVEL);
    _contraptionSpacing = std::max(NARROWEST_SPACING, cells) * CELL;
}

void TrackBuilder::PlaceLevelEnd() {
    const float y = static_cast<float>(_levelNr) * LEVEL_HEIGHT;
    _createGizmosUntil = y - Core::levelSpacing;
    Core::AddLevelEnd(y, _game, std::to_string(_levelNr * POINTS_PER_LEVEL), _levelNr);
}

void TrackBuilder::AddNewGizmos() {
    Core::difficulty = CalcDifficulty();

    const float front = ContraptionsManager::instance().currentY();
    // Challenge mode reads Core::activeChallenge here and in CalcDifficulty, so it has to be set
    // before the first call.
    const bool isPastFinish = _mode == GameModes::Challenge && front > FinishY(*Core::activeChallenge);
    if (isPastFinish || front >= Core::topVisibleY + BUILD_AHEAD) {
        return;
    }

    // The pick is drawn even when it is overruled, so that the later picks of a seed stay the same.
    int id = PickContraption();
    float spacing = _contraptionSpacing;
    if (_mode == GameModes::Normal) {
        id = OpeningContraption().value_or(id);
    } else if (const std::optional<ChallengeScript::Step> step = _challengeContraptions.Next()) {
        // A step without a gap of its own keeps the spacing of the challenge.
        id = step->contraptionId;
        spacing = step->gap ? *step->gap * CELL : spacing;
    }

    // Any negative id means that nothing is built in this call; the front only moves past the
    // line.
    if (id < 0) {
        JumpToNextLevel();
    } else {
        Build(id, spacing);
    }
}

float TrackBuilder::CalcDifficulty() const {
    if (_mode == GameModes::Challenge) {
        return Core::activeChallenge->difficulty;
    }
    const float hardestAt = _mode == GameModes::Daily ? DAILY_HARDEST_AT_OFFSET : HARDEST_AT_OFFSET;
    // At an offset of -2500 a normal run is at 0.25 and a daily one at 0.5. Offsets above 0 count
    // as 0.
    return std::clamp(Core::offset.y / hardestAt, 0.0f, 1.0f);
}

int TrackBuilder::PickContraption() const {
    ContraptionsManager& contraptions = ContraptionsManager::instance();
    const float room = _createGizmosUntil - contraptions.currentY();
    if (room < 0) {
        return ContraptionsManager::NONE;
    }
    int id = contraptions.GetRandomContraption(room);
    // Ids from FIRST_CHALLENGE_ID up are for scripts alone, so the pick is repeated until a lower
    // one comes. The manager must have such an id to offer for this room.
    while (id >= Contraption::FIRST_CHALLENGE_ID) {
        id = contraptions.GetRandomContraption(room);
    }
    return id;
}

std::optional<int> TrackBuilder::OpeningContraption() const {
    const Stats& stats = Stats::instance();
    // Without a record, the first two contraptions of a run are fixed: 24, then 47.
    if (stats.scoreRecord == 0 && _contraptionsCreated < 2) {
        return _contraptionsCreated == 0 ? BEGINNERS_FIRST : BEGINNERS_SECOND;
    }
    // With a record, a previous score of 24 or less brings back the contraption that Build stored,
    // while 25 leaves the choice to the pick.
    if (_contraptionsCreated == 0 && stats.scorePrevious <= FALSE_START_SCORE) {
        return stats.previousStartContraption;
    }
    return std::nullopt;
}

void TrackBuilder::Build(int contraptionId, float spacing) {
    // This has to come before the count goes up below, or the start would not be recognized.
    if (_mode == GameModes::Normal && _contraptionsCreated == 0) {
        Stats::instance().previousStartContraption = contraptionId;
    }
    // The draw is made even when the count is at its cap, so the number of draws depends only on
    // the contraptions built.
    if (QVRandom::Int(100) < DIAMOND_PERCENT_PER_CONTRAPTION) {
        ++Core::diamondsNeeded;
    }
    Core::diamondsNeeded = std::min(Core::diamondsNeeded, MAX_DIAMONDS_NEEDED);

    ContraptionsManager& contraptions = ContraptionsManager::instance();
    contraptions.CreateContraption(contraptionId);
    contraptions.AddSpacing(spacing);
    ++_contraptionsCreated;
    if (contraptions.currentY() > _createGizmosUntil) {
        JumpToNextLevel();
    }
}

void TrackBuilder::JumpToNextLevel() {
    // The front goes from one levelSpacing below the line to one above it. With a line at height
    // H, building resumes at H + levelSpacing and the new limit is H + LEVEL_HEIGHT -
    // levelSpacing, which is what PlaceLevelEnd sets once the player gets there. In a challenge
    // the front thereby lands beyond the finish, which ends the building.
    ContraptionsManager::instance().SetCurrentY(_createGizmosUntil + 2 * Core::levelSpacing);
    _createGizmosUntil += LEVEL_HEIGHT;
}

} // namespace gulpo

/*
 * Gives each saved record a writer, a reader and a parser, gathered in one table so that a test
 * can treat them all alike. A writer changes one number in the loaded singleton and then saves it;
 * the matching reader looks only at the loaded singleton. To prove that a mark was stored, a test
 * must therefore have the game load its records again in between.
 */
#include "support/saved_records.h"

#include <vector>

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/record.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/utility/parse_number.h"
#include "gameplay/splatters/splatters.h"
#include "gameplay/trails/trail_data.h"
#include "services/achievements/local_achievements.h"
#include "services/gifts/free_gift_manager.h"

namespace gulpo::test {
namespace {

constexpr Achievements MARKED_ACHIEVEMENT = Achievements::Gulpo_Two_fifty_k;

// Only a `RecordError` counts as a refusal. Any other exception passes through to the test.
template <class Record>
bool Accepts(std::string_view json) {
    try {
        FromJson<Record>(json);
        return true;
    } catch (const RecordError&) {
        return false;
    }
}

// Writer and reader both come through here, so they cannot drift apart. The result is not checked
// for null: the challenge has to exist.
ChallengeInfo& MarkedChallenge() {
    return *ChallengesData::instance().GetChallengeInfo("EASY", "2");
}

// This field holds text, so the mark 7 is stored as "7" and parsed again by the reader, which
// gives 0 when the field is unset or is not a number.
void MarkSettings(int mark) {
    Settings::instance().currentChallengeSet = std::to_string(mark);
    Settings::Save();
}

void MarkStats(int mark) {
    Stats::instance().gameOverBitten = mark;
    Stats::Save();
}

void MarkTrails(int mark) {
    TrailData::instance().GetTrailInfo(1).used = mark;
    TrailData::instance().Save();
}

void MarkSplatters(int mark) {
    // The list is emptied first so that the marked splatter is at the front, where
    // `MarkOfSplatters` looks.
    Splatters::instance().splatters.clear();
    Splatters::instance().AddSplatter(0, 300, 0, 1, Splatter::FRESH_ALPHA, 1, GameModes::Normal, mark);
    Splatters::Save();
}

int MarkOfSplatters() {
    const std::vector<Splatter>& splatters = Splatters::instance().splatters;
    return splatters.empty() ? 0 : splatters.front().challengeNr;
}

void MarkChallenges(int mark) {
    MarkedChallenge().bestScore = mark;
    ChallengesData::Save();
}

void MarkDays(int mark) {
    DailyChallangeMananger::instance().dailyChallengesStreakRecord = mark;
    DailyChallangeMananger::Save();
}

void MarkAchievements(int mark) {
    LocalAchievements::instance().UpdateAchievement(MARKED_ACHIEVEMENT, mark, /*forceReport=*/false);
    LocalAchievements::instance().Save();
}

void MarkGifts(int mark) {
    FreeGiftManager::instance().nrOfGiftsClaimed = mark;
    FreeGiftManager::Save();
}

} // namespace

// The type given to `Accepts` is what the stored text holds. For trails, challenges and
// achievements that is a plain list of entries, not the class that manages them.
const std::array<SavedRecord, 8> SAVED_RECORDS{{
    {"Settings", MarkSettings,
     [] { return ParseInt(Settings::instance().currentChallengeSet.value_or("")).value_or(0); }, Accepts<Settings>},
    {"Stats", MarkStats, [] { return Stats::instance().gameOverBitten; }, Accepts<Stats>},
    {"Trails", MarkTrails, [] { return TrailData::instance().GetTrailInfo(1).used; }, Accepts<std::vector<TrailInfo>>},
    {"Splatters", MarkSplatters, MarkOfSplatters, Accepts<Splatters>},
    {"Challenges", MarkChallenges, [] { return MarkedChallenge().bestScore; }, Accepts<std::vector<ChallengeInfo>>},
    {"DailyChallange", MarkDays, [] { return DailyChallangeMananger::instance().dailyChallengesStreakRecord; },
     Accepts<DailyChallangeMananger>},
    {"Achievements", MarkAchievements,
     [] { return LocalAchievements::instance().GetAchievement(MARKED_ACHIEVEMENT).valueCurrent; },
     Accepts<std::vector<LocalAchievement>>},
    {"FreeGift", MarkGifts, [] { return FreeGiftManager::instance().nrOfGiftsClaimed; }, Accepts<FreeGiftManager>},
}};

} // namespace gulpo::test

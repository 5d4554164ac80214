/*
 * Ties each achievement to its text key, its target and the player's present value. Small
 * templates turn a number, a Stats field, a rank or a challenge set into a plain function without
 * parameters, so the table can be built at compile time and still read live data when called.
 * LocalAchievements walks the rules in one order to set up its records and in a slightly different
 * one to update them.
 */
#include "services/achievements/achievement_rules.h"

#include <algorithm>

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/stats.h"
#include "core/vocabulary/ranks.h"
#include "gameplay/trails/trail_data.h"

namespace gulpo {
namespace {

using enum Achievements;

// Wraps a constant in a function, so that fixed targets fit the same pointer type as counted ones:
// Fixed<5> yields a function that returns 5.
template <int Target>
int Fixed() {
    return Target;
}

// The field is chosen at compile time, but its value is read afresh on each call.
template <int Stats::*Field>
int Stat() {
    return Stats::instance().*Field;
}

// The rank is used directly as an index, so medalsCollected has to follow the order of the Ranks
// values.
template <int Rank>
int Medals() {
    return Stats::instance().medalsCollected[Rank];
}

template <int Rank>
int MedalsInARow() {
    return Stats::instance().medalStreaksRecords[Rank];
}

// The target is the present size of the set, so the challenges must be loaded before this is
// asked. LocalAchievements stores the answer and renews it in Init.
template <const std::string_view& SetId>
int Challenges() {
    return ChallengesData::instance().GetChallengeSetCount(SetId);
}

template <const std::string_view& SetId>
int ClearedChallenges() {
    return ChallengesData::instance().GetChallengesClearedCount(SetId);
}

int Trails() {
    return TrailData::instance().GetTrailCount();
}

int UnlockedTrails() {
    return TrailData::instance().CountUnlockedTrails();
}

// Reads the longest streak, not the running one, so that a broken streak does not lower the
// progress.
int DailyStreak() {
    return DailyChallangeMananger::instance().dailyChallengesStreakRecord;
}

// A reference used as a template argument must name an object with static storage, which a string
// literal cannot be. Hence these constants.
constexpr std::string_view EASY = "EASY";
constexpr std::string_view HARD = "HARD";
constexpr std::string_view SPEED = "SPEED";

constexpr auto FIRST_MEDAL = Fixed<RANK_STATES_VALUES[Rank_States::Once]>;
constexpr auto MANY_MEDALS = Fixed<RANK_STATES_VALUES[Rank_States::Cleared]>;

// Keep the rows equal in number to NR_OF_ACHIEVEMENTS. One too many does not compile, but one too
// few leaves a last rule with null functions, which Init would call.
constexpr AchievementRules RULES{{
    {Gulpo_5_games, "ACHIEVEMENT_5_GAMES", Fixed<5>, Stat<&Stats::gamesPlayed>},
    {Gulpo_Bronze_start, "ACHIEVEMENT_BRONZE_START", FIRST_MEDAL, Medals<Ranks::Bronze>},
    {Gulpo_Bronze_100, "ACHIEVEMENT_BRONZE_100", MANY_MEDALS, Medals<Ranks::Bronze>},
    {Gulpo_Silver_start, "ACHIEVEMENT_SILVER_START", FIRST_MEDAL, Medals<Ranks::Silver>},
    {Gulpo_Silver_100, "ACHIEVEMENT_SILVER_100", MANY_MEDALS, Medals<Ranks::Silver>},
    {Gulpo_Gold_start, "ACHIEVEMENT_GOLD_START", FIRST_MEDAL, Medals<Ranks::Gold>},
    {Gulpo_Gold_100, "ACHIEVEMENT_GOLD_100", MANY_MEDALS, Medals<Ranks::Gold>},
    {Gulpo_Diamond_start, "ACHIEVEMENT_DIAMOND_START", FIRST_MEDAL, Medals<Ranks::Diamond>},
    {Gulpo_Diamond_100, "ACHIEVEMENT_DIAMOND_100", MANY_MEDALS, Medals<Ranks::Diamond>},
    {Gulpo_Hundred_bites, "ACHIEVEMENT_HUNDRED_BITES", Fixed<100>, Stat<&Stats::gameOverBitten>},
    {Gulpo_Shiny_dozen, "ACHIEVEMENT_SHINY_DOZEN", Fixed<12>, Stat<&Stats::medalStreakRecord>},
    {Gulpo_Gold_set, "ACHIEVEMENT_GOLD_SET", Fixed<2>, MedalsInARow<Ranks::Gold>},
    {Gulpo_Triple_diamond, "ACHIEVEMENT_TRIPLE_DIAMOND", Fixed<3>, MedalsInARow<Ranks::Diamond>},
    {Gulpo_Straight, "ACHIEVEMENT_STRAIGHT", Fixed<4>, Stat<&Stats::increasingRankStreakRecord>},
    {Gulpo_Pro, "ACHIEVEMENT_PRO", Fixed<1500>, Stat<&Stats::scoreRecord>},
    {Gulpo_Master, "ACHIEVEMENT_MASTER", Fixed<2000>, Stat<&Stats::scoreRecord>},
    {Gulpo_100_diamonds, "ACHIEVEMENT_100_DIAMONDS", Fixed<100>, Stat<&Stats::diamondsCollectedTotal>},
    {Gulpo_1000_diamonds, "ACHIEVEMENT_1000_DIAMONDS", Fixed<1000>, Stat<&Stats::diamondsCollectedTotal>},
    {Gulpo_10000_diamonds, "ACHIEVEMENT_10000_DIAMONDS", Fixed<10000>, Stat<&Stats::diamondsCollectedTotal>},
    {Gulpo_Trails, "ACHIEVEMENT_TRAILS", Trails, UnlockedTrails},
    {Gulpo_Easy_challenges, "ACHIEVEMENT_EASY_CHALLENGES", Challenges<EASY>, ClearedChallenges<EASY>},
    {Gulpo_Hard_challenges, "ACHIEVEMENT_HARD_CHALLENGES", Challenges<HARD>, ClearedChallenges<HARD>},
    {Gulpo_Speed_challenges, "ACHIEVEMENT_SPEED_CHALLENGES", Challenges<SPEED>, ClearedChallenges<SPEED>},
    {Gulpo_7_day_streak, "ACHIEVEMENT_7_DAY_STREAK", Fixed<7>, DailyStreak},
    {Gulpo_Two_fifty_k, "ACHIEVEMENT_TWO_FIFTY_K", Fixed<250000>, Stat<&Stats::scoreTotal>},
}};

} // namespace

const AchievementRules& RulesInRecordOrder() {
    return RULES;
}

// Works on a copy, so the record order stays as it is. The swap puts the 7-day streak ahead of the
// speed challenges. Both ids must be in the table, because the results of the searches are swapped
// unchecked.
AchievementRules RulesInCheckOrder() {
    AchievementRules rules = RULES;
    std::iter_swap(std::ranges::find(rules, Gulpo_Speed_challenges, &AchievementRule::id),
                   std::ranges::find(rules, Gulpo_7_day_streak, &AchievementRule::id));
    return rules;
}

} // namespace gulpo

/*
 * Keeps one entry per played or opened day, plus the streak, in a single saved record. Entries are
 * found by calendar date, and today's is made the first time it is asked for. `Load` has to come
 * before that, because making an entry saves the whole manager over the stored record.
 */
#include "contraptions/daily/daily_challange_mananger.h"

#include "core/records/record.h"
#include "core/records/stats.h"
#include "gameplay/core.h"
#include "platform/device/clock.h"
#include "platform/runtime/process_state.h"

namespace gulpo {

namespace {

constexpr std::string_view KEY = "DailyChallange";
constexpr std::size_t DAYS_KEPT = 7;

/// Each weekday's board is used again a week later, and a score still owed to it is then out of date.
void ForgetUnreportedScore(const engine::DateTime& date) {
    Stats::instance().scoreFailedToReport.at(static_cast<int>(Core::FindLeaderboardForDate(date))) = 0;
    Stats::Save();
}

} // namespace

DailyChallangeMananger& DailyChallangeMananger::instance() {
    return engine::Singleton<DailyChallangeMananger>::Get();
}

void DailyChallangeMananger::Load() {
    // The whole object is replaced, so an entry handed out earlier lives on but is no longer in
    // the list that gets saved.
    instance() = LoadRecord<DailyChallangeMananger>(KEY).value_or(DailyChallangeMananger());
}

void DailyChallangeMananger::Save() {
    SaveRecord(KEY, instance());
}

void DailyChallangeMananger::Reset() {
    instance() = DailyChallangeMananger();
    Save();
}

std::shared_ptr<DailyChallengeData> DailyChallangeMananger::GetTodaysChallengeData() {
    // One reading serves the whole call, so the entry, the leaderboard and the neighbouring days
    // agree even if midnight passes meanwhile.
    const engine::DateTime now = engine::TrustedClock::instance().Now();
    if (auto known = GetChallengeDataForDate(now)) {
        return known;
    }

    auto today = std::make_shared<DailyChallengeData>();
    today->date = now;
    if (!_challenges) {
        _challenges.emplace();
    }
    _challenges->push_back(today);
    // Runs only when the entry is new; a score that fails to report later the same day survives
    // further calls.
    ForgetUnreportedScore(now);

    // When tomorrow has been played, the clock has gone back.
    if (!WasPlayedOn(now.AddDays(-1)) || WasPlayedOn(now.AddDays(1))) {
        // Today counts as the first day of the new streak. Otherwise the streak is left as it is
        // here, not raised.
        dailyChallengesStreak = 1;
    }

    TrimChallenges();
    Save();
    return today;
}

std::shared_ptr<DailyChallengeData>
DailyChallangeMananger::GetChallengeDataForDate(const engine::DateTime& date) const {
    if (_challenges) {
        for (const auto& day : *_challenges) {
            if (day->date.date() == date.date()) {
                return day;
            }
        }
    }
    return nullptr;
}

bool DailyChallangeMananger::IsChallengeStillValid(const DailyChallengeData& challengeData) const {
    // The clock is read anew, so an entry stops being valid at midnight, even during a run.
    return challengeData.date.date() == engine::TrustedClock::instance().Now().date();
}

bool DailyChallangeMananger::IsTodaysChallenge(const DailyChallengeData* challengeData) const {
    return challengeData && IsChallengeStillValid(*challengeData);
}

void DailyChallangeMananger::TrimChallenges() {
    if (_challenges && _challenges->size() > DAYS_KEPT) {
        // New days go to the back, so the front was added first. One removal balances one
        // addition: an eighth entry brings the list back to seven.
        _challenges->erase(_challenges->begin());
    }
}

void DailyChallangeMananger::Describe(RecordFields& fields) {
    fields.Field("_challenges", _challenges);
    fields.Count("dailyChallengesStreak", dailyChallengesStreak);
    fields.Count("dailyChallengesStreakRecord", dailyChallengesStreakRecord);
}

bool DailyChallangeMananger::WasPlayedOn(const engine::DateTime& date) const {
    const auto day = GetChallengeDataForDate(date);
    // An entry alone proves nothing, since asking for the day's challenge makes one with 0
    // attempts.
    return day && day->attempts > 0;
}

} // namespace gulpo

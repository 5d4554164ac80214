/*
 * Runs the cycle of the free gift between ready and waiting. GiftOpened counts the gift and sets
 * the time of the next, and Update, called repeatedly, makes it ready when that time has come. The
 * count picks both the length of the wait and the fixed first amounts. While waiting,
 * ShouldTimeBeDisplayed and TimeDisplayed space out the reminders.
 */
#include "services/gifts/free_gift_manager.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "core/math/qv_random.h"
#include "core/records/record.h"
#include "core/records/stats.h"
#include "platform/device/clock.h"

namespace gulpo {
namespace {

constexpr std::string_view KEY = "FreeGift";

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

/// By the number of gifts opened; the last holds from there on.
constexpr std::array WAITS{2 * MINUTE, 2 * MINUTE, 5 * MINUTE, 30 * MINUTE, 1 * HOUR, 2 * HOUR, 3 * HOUR, 6 * HOUR};

constexpr std::array WELCOME_GIFTS{100, 30};

/// From this balance on, the ordinary gift is smaller.
constexpr int RICH_BALANCE = 250;

engine::DateTime Now() {
    return engine::TrustedClock::instance().Now();
}

// Two hours left give 5 minutes, half an hour gives 3 minutes, and the last ten minutes give 30
// seconds. No interval is longer than the 15 minutes by which GiftOpened backdates the last
// reminder.
int ReminderInterval(double secondsLeft) {
    if (secondsLeft > HOUR) {
        return 5 * MINUTE;
    }
    return secondsLeft > 10 * MINUTE ? 3 * MINUTE : 30;
}

} // namespace

void FreeGiftManager::Load() {
    instance() = LoadRecord<FreeGiftManager>(KEY).value_or(FreeGiftManager());
}

void FreeGiftManager::Save() {
    SaveRecord(KEY, instance());
}

void FreeGiftManager::Reset() {
    instance() = {};
    Save();
}

void FreeGiftManager::Describe(RecordFields& fields) {
    fields.Field("state", state, FreeGiftStates::ReadyForOpening, FreeGiftStates::Waiting);
    fields.Count("nrOfGiftsClaimed", nrOfGiftsClaimed);
    fields.Field("nextGiftTime", nextGiftTime);
    fields.Field("lastTimeTheWaitTimeWasDisplayed", lastTimeTheWaitTimeWasDisplayed);
    fields.Field("currentGiftHasBeenOffered", currentGiftHasBeenOffered);
}

void FreeGiftManager::Update() {
    if (state == FreeGiftStates::Waiting && GetSecondsUntilNextGift() <= 0) {
        // Not saved here, as after a load the saved nextGiftTime leads to the same state again.
        state = FreeGiftStates::ReadyForOpening;
    }
}

int FreeGiftManager::GetGiftAmount() const {
    if (nrOfGiftsClaimed < std::ssize(WELCOME_GIFTS)) {
        return WELCOME_GIFTS.at(nrOfGiftsClaimed);
    }
    // Both rare amounts share one draw, so the second test is left with 1 to 9.
    const int perMille = QVRandom::Int(1000);
    if (perMille < 1) {
        return 250;
    }
    if (perMille < 10) {
        return 100;
    }
    if (Stats::instance().diamondsBalance >= RICH_BALANCE) {
        // A draw of 2 gives 15 + 5 * 2 = 25 here, but 20 + 8 * 2 = 36 below.
        return 15 + 5 * QVRandom::Int(3);
    }
    return 20 + 8 * QVRandom::Int(4);
}

void FreeGiftManager::GiftOpened() {
    // Counted before the wait is chosen: the first gift makes the count 1 and takes WAITS[1], 2
    // minutes, and the seventh reaches the last entry, 6 hours.
    ++nrOfGiftsClaimed;
    SetNextGiftTime();
    lastTimeTheWaitTimeWasDisplayed = Now().AddMinutes(-15); // so that the first reminder is due at once
    state = FreeGiftStates::Waiting;
    currentGiftHasBeenOffered = false;
    Save();
}

void FreeGiftManager::SetNextGiftTime() {
    nextGiftTime = Now().AddSeconds(WAITS[std::min<std::size_t>(nrOfGiftsClaimed, WAITS.size() - 1)]);
}

double FreeGiftManager::GetSecondsUntilNextGift() const {
    return std::max(nextGiftTime.SecondsSince(Now()), 0.0);
}

std::string FreeGiftManager::GetTimeUntilNextGift() const {
    const auto seconds = static_cast<std::int64_t>(GetSecondsUntilNextGift());
    // 7509 seconds give 7509 / 3600 = 2, 125 % 60 = 5 and 7509 % 60 = 9, shown as "2:05:09". Hours
    // wrap at 24, beyond the longest wait.
    return fmt::format("{}:{:02}:{:02}", seconds / HOUR % 24, seconds / MINUTE % 60, seconds % 60);
}

bool FreeGiftManager::ShouldTimeBeDisplayed() const {
    const double secondsLeft = GetSecondsUntilNextGift();
    // The time can run out before Update has changed the state, so both are checked.
    if (state == FreeGiftStates::ReadyForOpening || secondsLeft <= 0) {
        return false;
    }
    return Now().SecondsSince(lastTimeTheWaitTimeWasDisplayed) >= ReminderInterval(secondsLeft);
}

void FreeGiftManager::TimeDisplayed() {
    lastTimeTheWaitTimeWasDisplayed = Now();
    Save();
}

} // namespace gulpo

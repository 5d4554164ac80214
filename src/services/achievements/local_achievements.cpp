/*
 * Keeps a progress record for each achievement and turns the rules' live values into percentages,
 * messages and reports. Load and Reset both lead to Init, which gives every rule a record with its
 * present target. Check then feeds in the values, and UpdateAchievement passes on what has
 * changed. The stored percentageReported links these steps: it shows whether there is news, and
 * CalcCompletion averages it.
 */
#include "services/achievements/local_achievements.h"

#include <algorithm>
#include <utility>

#include "core/app/gulpo_main.h"
#include "core/records/record.h"
#include "core/records/require_unique.h"
#include "core/text/text_manager.h"
#include "gameplay/trails/trail_data.h"
#include "platform/runtime/error.h"
#include "platform/runtime/log.h"
#include "platform/storage/prefs.h"
#include "screens/dialogs/gifts/dialog_unlock.h"
#include "screens/hud/message_bar.h"
#include "services/achievements/achievement_rules.h"
#include "services/scores/scores_and_achievements_manager.h"

namespace gulpo {
namespace {

using Records = std::vector<LocalAchievement>;

constexpr std::string_view KEY = "Achievements";
constexpr float COMPLETE = 100;
constexpr float NEARLY_COMPLETE = 99.9f; // the most that one decimal shows short of complete
constexpr float MESSAGE_TIME = 3;

// Being a template, it serves const and mutable lists alike and returns a pointer of the matching
// kind, or null. The pointer leads into the vector, so adding a record can invalidate it.
template <class List>
auto* Find(List& records, Achievements achievementId) {
    const auto found = std::ranges::find(records, achievementId, &LocalAchievement::achievementId);
    return found == records.end() ? nullptr : &*found;
}

// Find stops at the first match, so a second record with the same id would never be updated, yet
// would still weigh in CalcCompletion.
void RequireUniqueIds(const Records& records) {
    RequireUnique(records, [](const LocalAchievement& record) { return NameOf(record.achievementId); });
}

} // namespace

float LocalAchievement::CalcPercentage() const {
    if (valueNeeded == 0) {
        return 0;
    }
    // 3 of 12 gives 25, and 15 of 12 gives 125, which is cut to 100. A value equal to its target
    // gives exactly 100, which the comparisons with COMPLETE rely on.
    return std::clamp(static_cast<float>(valueCurrent) / static_cast<float>(valueNeeded) * COMPLETE, 0.0f, COMPLETE);
}

void LocalAchievement::Describe(RecordFields& fields) {
    fields.Field("achievementId", achievementId, Achievements::Gulpo_5_games, Achievements::Gulpo_Two_fifty_k);
    fields.Count("valueCurrent", valueCurrent);
    fields.Field("valueNeeded", valueNeeded);
    fields.Count("percentageReported", percentageReported);
}

void LocalAchievements::Load() {
    if (auto loaded = LoadRecord<Records>(KEY, RequireUniqueIds)) {
        _achievements = std::move(*loaded);
        // A loaded record may hold old targets or lack an achievement, and Init settles both while
        // keeping the progress.
        Init();
    } else {
        Reset();
    }
}

void LocalAchievements::Save() const {
    SaveRecord(KEY, _achievements);
}

void LocalAchievements::Reset() {
    // The list must be empty before Init, which would otherwise find the old records and keep
    // their progress.
    _achievements.clear();
    engine::Prefs::instance().DeleteKey(KEY);
    Init();
}

void LocalAchievements::Init() {
    for (const AchievementRule& rule : RulesInRecordOrder()) {
        AddAchievement(rule.id, rule.target());
    }
    Save();
}

void LocalAchievements::AddAchievement(Achievements achievementId, int valueNeeded) {
    if (LocalAchievement* record = Find(_achievements, achievementId)) {
        // Only the target changes here. If it grows from 10 to 12 for a player at 10, the stored
        // percentage stays at 100 until the next Check works out 83.3.
        record->valueNeeded = valueNeeded;
    } else {
        _achievements.push_back({.achievementId = achievementId, .valueNeeded = valueNeeded});
    }
}

void LocalAchievements::Check(bool forceReport) {
    for (const AchievementRule& rule : RulesInCheckOrder()) {
        UpdateAchievement(rule.id, rule.value(), forceReport);
    }
    Save();
}

void LocalAchievements::UpdateAchievement(Achievements achievementId, int newValue, bool forceReport) {
    LocalAchievement* record = Find(_achievements, achievementId);
    if (!record) {
        return;
    }
    record->valueCurrent = newValue;
    const float percentage = record->CalcPercentage();
    // Stores the new percentage and returns the old one in a single step, whether or not the
    // service is connected.
    const float before = std::exchange(record->percentageReported, percentage);
    // For a target of 100, going from 40 to 41 is reported and staying at 40 is not. Staying at
    // 100 is reported only when forced. The exact comparison works because the same two integers
    // give the same float.
    if (percentage == before && !(forceReport && percentage == COMPLETE)) {
        return;
    }

    ScoresAndAchievementsManager& scores = ScoresAndAchievementsManager::instance();
    // The message is for the step up to 100 and only while the service is not connected. A forced
    // repeat finds 100 in `before` and stays silent.
    if (before < COMPLETE && percentage == COMPLETE && !scores.connected()) {
        MessageBar::instance().AddMessageToQueue(Text("ACHIEVEMENT_UNLOCKED"), GetAchievementText(achievementId),
                                                 "Achievement", 1, MESSAGE_TIME);
    }
    scores.ReportAchievement(achievementId, percentage);
}

float LocalAchievements::CalcCompletion() const {
    if (_achievements.empty()) {
        return 0;
    }
    float sum = 0;
    for (const LocalAchievement& record : _achievements) {
        sum += record.percentageReported;
    }
    const float share = std::clamp(sum / (static_cast<float>(_achievements.size()) * COMPLETE), 0.0f, 1.0f);
    // With 25 records, 24 complete and one at 98, the sum is 2498 and the share 0.9992. That would
    // be 99.92, so the cap makes it 99.9.
    return share < 1 ? std::min(share * COMPLETE, NEARLY_COMPLETE) : COMPLETE;
}

const LocalAchievement& LocalAchievements::GetAchievement(Achievements achievementId) const {
    if (const LocalAchievement* record = Find(_achievements, achievementId)) {
        return *record;
    }
    throw engine::Error(fmt::format("The achievement {} has no record", static_cast<int>(achievementId)));
}

std::string LocalAchievements::GetAchievementText(Achievements achievementId) {
    for (const AchievementRule& rule : RulesInRecordOrder()) {
        if (rule.id == achievementId) {
            return Text(rule.textKey);
        }
    }
    engine::Log("WARNING: Unknown achievement: {}", static_cast<int>(achievementId));
    return {};
}

void LocalAchievements::CheckForFreeGiftForAchievement(Achievements achievementId,
                                                       std::string_view textManangerKey) const {
    // GetAchievement throws for an id without a record, so Load or Reset must have run first.
    if (!GetAchievement(achievementId).IsCleared()) {
        return;
    }
    TrailInfo* trail = TrailData::instance().GetTrailInfoForAchievement(achievementId);
    if (!trail || trail->unlocked) {
        return;
    }
    ShowDialogIn(*GulpoMain::stageGui,
                 std::make_shared<DialogUnlock>(DialogUnlockModes::Trail, trail, Text(textManangerKey)));
}

} // namespace gulpo

/*
 * Spoils one saved record at a time and checks that the game still starts, keeps the other records
 * and can be played. The tests run once for each entry of SAVED_RECORDS. RelaunchWith marks all
 * records, then lets the damage happen just before the game starts again, so that it meets the
 * damage while loading. The first test breaks the stored text itself and expects a fresh record;
 * the second keeps the record loadable but fills it with extreme values, and then uses every part
 * of the game.
 */
#include <climits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/records/saved_data.h"
#include "core/records/settings.h"
#include "core/text/text_manager.h"
#include "platform/storage/json.h"
#include "platform/storage/prefs.h"
#include "screens/dialogs/gifts/dialog_unlock.h"
#include "screens/dialogs/stats/dialog_achievements.h"
#include "support/dialog_harness.h"
#include "support/monkey.h"
#include "support/saved_records.h"

namespace gulpo::test {
namespace {

using engine::Json;
using engine::Prefs;

// Any value but 0 would do, as 0 is the mark of a fresh record.
constexpr int MARK = 7;

bool IsDate(const Json& text) {
    return engine::DateTime::ParseIso(text.get<std::string>()).has_value();
}

/// Values to try for each type of field, the worst first.
struct Extremes {
    const char* name;
    std::vector<Json> integers;
    std::vector<Json> reals;
    std::vector<Json> dates;
    std::vector<Json> textPrefixes;

    std::vector<Json> For(const Json& sample) const {
        if (sample.is_string()) {
            // JSON has no type for dates, so a string counts as one if it parses as one.
            return IsDate(sample) ? dates : textPrefixes;
        }
        if (sample.is_number()) {
            return sample.is_number_float() ? reals : integers;
        }
        // Booleans, nulls and empty containers are left as they are.
        return {};
    }
};

// A real of 1e308 fits a double but not a float, so 3e38, just below a float's limit, is there for
// records that refuse it. The offsets push both dates past the ends of the calendar:
// 9999-12-31T23:59:59 at -12:00 is already in the year 10000 in UTC.
const std::vector<Extremes> EXTREMES{
    {"huge", {INT_MAX}, {1e308, 3e38}, {"9999-12-31T23:59:59-12:00"}, {}},
    {"hugely negative", {INT_MIN}, {-1e308, -3e38}, {"0001-01-01T00:00:00+14:00"}, {}},
    {"just out of place", {-1}, {-1.0}, {"2025-03-06T00:00:00"}, {}},
    {"huge under unknown names", {INT_MAX}, {3e38}, {}, {"../{0}<b>\u00e9"}},
};

/// The last step of a path like "/3/used" or "/recentScores/3" that is not an index.
std::string FieldOf(std::string path) {
    // Cuts off trailing indices first: "/recentScores/3" becomes "/recentScores" and gives
    // "recentScores", while "/3/used" keeps its end and gives "used". A path of nothing but
    // indices gives an empty name.
    path.erase(path.find_last_not_of("/0123456789") + 1);
    return path.substr(path.rfind('/') + 1);
}

/// Gives one field after the other, in every entry that has it, the worst value with which the record still loads.
std::string Exaggerate(const SavedRecord& record, const std::string& json, const Extremes& extremes) {
    Json tree = Json::parse(json);
    // Flattening turns each leaf into a path, so that one field can be gathered from all entries
    // of a list.
    const Json leaves = tree.flatten();
    std::map<std::string, std::vector<Json::json_pointer>> placesByField;
    for (const auto& leaf : leaves.items()) {
        placesByField[FieldOf(leaf.key())].emplace_back(leaf.key());
    }

    for (const auto& [field, places] : placesByField) {
        for (const Json& value : extremes.For(tree[places.front()])) {
            Json attempt = tree;
            for (const Json::json_pointer& place : places) {
                const bool isText = attempt[place].is_string() && !IsDate(attempt[place]);
                // Text gets the value in front and keeps its own ending, so ids that differed
                // still differ. Numbers and dates are replaced.
                attempt[place] = isText ? Json(value.get<std::string>() + attempt[place].get<std::string>()) : value;
            }
            // An accepted change stays in the tree, so the extremes add up from field to field. If
            // the record refuses every value, the field keeps what it had.
            if (record.accepts(attempt.dump())) {
                tree = std::move(attempt);
                break;
            }
        }
    }
    return tree.dump();
}

class DamagedRecord : public testing::TestWithParam<SavedRecord> {
protected:
    /// Relaunches with every record marked, and then this one spoilt.
    void RelaunchWith(const std::function<void()>& damage) {
        for (const SavedRecord& record : SAVED_RECORDS) {
            record.saveMark(MARK);
        }
        pendingDamage = damage;
        game.Relaunch();
        game.WaitForMenu();
        for (const SavedRecord& record : SAVED_RECORDS) {
            // The spoilt record is exempt here, as its mark depends on the damage.
            EXPECT_TRUE(record.key == key || record.mark() == MARK) << record.key << " was lost too";
        }
    }

    /// The game stores a record in an envelope with a check.
    std::string envelope() const { return Prefs::instance().GetString(key); }
    std::string json() const { return SavedData::Load(key).value().decryptedData(); }

    /// Until no more than that many dialogs are open; absurd records bring up boxes with trails that they have won.
    void BackOutTo(std::size_t panels) {
        game.StepSeconds(1);
        game.WaitUntil(
            "the dialogs to close",
            [&] {
                const bool isDone = OpenPanels().size() <= panels;
                if (!isDone) {
                    game.PressBack();
                    game.StepSeconds(1);
                }
                return isDone;
            },
            0.5);
    }

    void CloseAll() {
        BackOutTo(0);
        game.WaitForMenu();
    }

    void PlayChosenRun() {
        game.StartRun();
        game.StepSeconds(1);
        game.Release();
        game.WaitForState(GamePageStates::Idle);
        CloseAll();
    }

    void PlayEveryMode() {
        game.PlayRun(600);
        CloseAll();

        // A day later, there is a new daily challenge to play.
        game.services().AdvanceClock(24 * 3600);
        Settings::instance().dontShowDailyChallengeRules = true;
        game.OpenDialog("Button_Daily");
        // Closes whatever has opened on top, but leaves the dialog that was asked for.
        BackOutTo(1);
        game.TapText(Text("PLAY"));
        PlayChosenRun();

        game.OpenDialog("Button_Challenges");
        BackOutTo(1);
        game.TapText("1");
        PlayChosenRun();
    }

    /// Has every record read, shown and added to.
    void UseEverything() {
        PlayEveryMode();
        for (const char* button : {"Button_Trails", "Button_Stats", "Button_Settings"}) {
            game.OpenDialog(button);
            CloseAll();
        }
        game.Show(std::make_shared<DialogAchievements>());
        game.Show(std::make_shared<DialogUnlock>(DialogUnlockModes::Gift));
        game.StepSeconds(5);
        CloseAll();
        Monkey monkey(game, 1);
        monkey.Play(1000);
        monkey.ProveThatARunStarts();
    }

    // The key and the pending damage must be declared before the game, whose constructor can
    // already call the hook that reads pendingDamage.
    const std::string key = GetParam().key;
    std::function<void()> pendingDamage;
    DialogHarness game{nullptr, {.beforeStart = [this] {
                           if (pendingDamage) {
                               // Emptied before it is run, so the damage strikes one launch and
                               // not the next.
                               std::exchange(pendingDamage, nullptr)();
                           }
                       }}};
};

TEST_P(DamagedRecord, CostsThatRecordAlone) {
    const auto store = [this](const std::string& text) { Prefs::instance().SetString(key, text); };
    const auto seal = [this](const std::string& text) { SavedData::Save(text, key); };
    // Puts the data of a different text into an otherwise genuine envelope. The added space leaves
    // the JSON valid, so the check is what has to notice.
    const auto tamper = [this] {
        SavedData saved = SavedData::Load(key).value();
        saved.SetData(SavedData(json() + " ").data());
        saved.Save(key);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"cut short", [&] { store(envelope().substr(0, envelope().size() / 2)); }},
        {"not text", [&] { Prefs::instance().SetInt(key, 1); }},
        {"tampered with", tamper},
        {"sealed after it was cut short", [&] { seal(json().substr(0, json().size() / 2)); }},
        {"null", [&] { seal("null"); }},
        {"the wrong shape", [&] { seal(json().starts_with('[') ? "[null]" : "[" + json() + "]"); }},
        {"nested without end", [&] { seal(std::string(100'000, '[') + std::string(100'000, ']')); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        RelaunchWith(damage);
        // The record was marked 7 just before the damage, so 0 means that it was started afresh
        // and not partly read.
        EXPECT_EQ(GetParam().mark(), 0);
    }
    game.PlayRun(10);
}

TEST_P(DamagedRecord, WithAbsurdValuesTheGameGoesOn) {
    UseEverything(); // so that the record has entries to spoil
    for (const Extremes& extremes : EXTREMES) {
        SCOPED_TRACE(extremes.name);
        // The record is read when the damage runs, so the values are exaggerated in what the last
        // session left behind, mark included.
        RelaunchWith([&] { SavedData::Save(Exaggerate(GetParam(), json(), extremes), key); });
        UseEverything();
    }
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedRecord, testing::ValuesIn(SAVED_RECORDS),
                         [](const auto& record) { return std::string(record.param.key); });

} // namespace
} // namespace gulpo::test

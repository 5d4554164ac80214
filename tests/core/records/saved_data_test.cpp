/*
 * A record is saved as a JSON envelope under a key in the prefs, and the tests read, alter or
 * replace that envelope between saving and loading. Loading gives an optional, so a refused record
 * shows up as an empty result. Two kinds of refusal are told apart by the log: a check that does
 * not fit is silent, while an entry that cannot be read adds one line.
 */
#include <gmock/gmock.h>

#include "core/records/obfuscate_helpers.h"
#include "core/records/saved_data.h"
#include "platform/storage/json.h"
#include "platform/storage/prefs.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

constexpr std::string_view RECORD = R"({"a":1})";

class SavedDataTest : public testing::Test {
protected:
    /// Saves the record and then changes one member of its envelope.
    static void SaveWith(const char* member, const engine::Json& value) {
        // Saving afresh undoes the change of an earlier call, so one altered member is tested at a
        // time.
        SavedData::Save(RECORD, "Key");
        auto envelope = engine::Json::parse(engine::Prefs::instance().GetString("Key"));
        envelope[member] = value;
        engine::Prefs::instance().SetString("Key", envelope.dump());
    }

    HeadlessEngine _engine;
};

// The check is pinned, because with another one every player's records would load as missing.
TEST_F(SavedDataTest, StoresItsEnvelopeAndFindsItAfterARelaunch) {
    SavedData::Save(RECORD, "Key");
    _engine.Relaunch();
    EXPECT_EQ(engine::Prefs::instance().GetString("Key"),
              R"({"decryptedData":"{\"a\":1}","data":"eyJhIjoxfQ==",)"
              R"("check":"65bd1cfdeb1d4cd932aea7c796e78397b7953769f3ee59d80b1d7e469d75e073","isValid":true})");
    EXPECT_EQ(SavedData::Load("Key").value().decryptedData(), RECORD);
}

TEST_F(SavedDataTest, OnlyTheDataAndItsCheckCount) {
    const std::size_t logged = _engine.log().size();
    EXPECT_FALSE(SavedData::Load("Key"));

    // This decodes well, but the check still belongs to the old data.
    SaveWith("data", ObfuscateHelpers::Encode(R"({"a":2})"));
    EXPECT_FALSE(SavedData::Load("Key"));
    SaveWith("data", "not Base64!");
    EXPECT_FALSE(SavedData::Load("Key"));
    SaveWith("check", std::string(64, '0'));
    EXPECT_FALSE(SavedData::Load("Key"));

    // The readable copy is ignored: the result comes from "data", so the altered 2 does not show.
    SaveWith("decryptedData", R"({"a":2})");
    EXPECT_EQ(SavedData::Load("Key").value().decryptedData(), RECORD);
    SaveWith("isValid", "whatever");
    EXPECT_TRUE(SavedData::Load("Key"));

    EXPECT_EQ(_engine.log().size(), logged);
}

TEST_F(SavedDataTest, AnUnreadableEntryIsLoggedAndLeftAlone) {
    // Among these are broken syntax, JSON that is not an object, and data of the wrong type.
    for (const char* stored : {"{broken", "null", "", R"({"data":5})"}) {
        engine::Prefs::instance().SetString("Key", stored);
        const std::size_t logged = _engine.log().size();
        EXPECT_FALSE(SavedData::Load("Key")) << stored;
        EXPECT_EQ(_engine.log().size(), logged + 1) << stored;
        EXPECT_EQ(engine::Prefs::instance().GetString("Key"), stored);
    }
}

// Counting goes by character, not byte: the six UTF-8 bytes here give three characters.
TEST_F(SavedDataTest, ACharacterOutsideAsciiBecomesOneQuestionMark) {
    EXPECT_EQ(SavedData("né日").decryptedData(), "n??");
}

} // namespace
} // namespace gulpo::test

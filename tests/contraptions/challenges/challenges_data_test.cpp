/*
 * Tests how the challenge catalogue is read, merged with saved progress and counted. Most tests
 * launch a headless engine whose challenge file is replaced by a small JSON text, load the shared
 * ChallengesData and look at its listing, its counts or the "Challenges" record that it saves. The
 * last test reads the file without a replacement and checks each challenge against the texts and
 * the registered contraptions. An engine has to be running before anything is loaded.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "contraptions/challenges/challenge_catalogue.h"
#include "contraptions/challenges/challenges_data.h"
#include "contraptions/contraptions_manager.h"
#include "core/records/saved_data.h"
#include "core/text/text_manager.h"
#include "gameplay/game/challenge_script.h"
#include "platform/runtime/error.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using testing::ElementsAre;

// The text is pasted in unparsed, so a test can break the file itself: a lone "{" gives
// {"ChallengesSets":{}, whose outer brace is never closed.
LaunchOptions WithSets(const std::string& sets) {
    return {.assetOverrides = {{"Data/Challenges.json", R"({"ChallengesSets":)" + sets + "}"}}};
}

ChallengesData& Data() {
    return ChallengesData::instance();
}

/// Each challenge in page order, as "number set id", with "open" for an unlocked one.
std::vector<std::string> Listing() {
    std::vector<std::string> lines;
    for (const std::string& setId : Data().challengeSetsIds()) {
        for (const auto& challenge : Data().GetChallengeSet(setId)->challenges) {
            lines.push_back(std::to_string(challenge->challengeNr) + " " + setId + " " + challenge->challengeId +
                            (challenge->unlocked ? " open" : ""));
        }
    }
    return lines;
}

TEST(ChallengesData, AFirstStartSavesTheCatalogueWithItsDefaults) {
    const HeadlessEngine engine(WithSets(R"({"EASY":{"1":{},"2":{"length":"50","seed":"7","speed":"300",
        "spacing":"2.5","difficulty":"0.1","contraptions":"0,1.5,6"}}})"));
    ChallengesData::Load();
    // An empty entry shows the defaults, such as length 0, seed -1 and spacing 4.0. The numbers
    // that the catalogue writes as strings are saved as numbers, while the contraptions stay text.
    // Only the first challenge of the set starts unlocked.
    EXPECT_EQ(SavedData::Load("Challenges").value().decryptedData(),
              R"([{"challengesSetId":"EASY","challengeId":"1","challengeNr":0,"unlocked":true,"attemptCount":0,)"
              R"("clearCount":0,"bestScore":0,"length":0,"seed":-1,"speed":-1,"spacing":4.0,"difficulty":1.0,)"
              R"("contraptions":null},)"
              R"({"challengesSetId":"EASY","challengeId":"2","challengeNr":1,"unlocked":false,"attemptCount":0,)"
              R"("clearCount":0,"bestScore":0,"length":50,"seed":7,"speed":300,"spacing":2.5,"difficulty":0.1,)"
              R"("contraptions":"0,1.5,6"}])");
}

TEST(ChallengesData, AChangedCatalogueKeepsProgressAndTheSavedOrder) {
    // Both launches use this folder, so the second finds what the first saved. It is declared
    // before the engine and so outlives it.
    const TempFolder data;
    const auto launch = [&](const std::string& sets) {
        LaunchOptions options = WithSets(sets);
        options.dataFolder = data.path();
        return std::make_unique<HeadlessEngine>(options);
    };

    auto engine = launch(R"({"HARD":{"2":{"length":"10"},"9":{"length":"90"}}})");
    ChallengesData::Load();
    Data().GetChallengeInfo("HARD", "2")->bestScore = 17;
    Data().UnlockAllChallenges();
    ChallengesData::Save();
    // Ends the first engine before the next is built; assigning over it alone would have both
    // alive for a moment.
    engine.reset();

    engine = launch(R"({"EASY":{"10":{},"2":{}},"HARD":{"1":{},"2":{"length":"20"}}})");
    ChallengesData::Load();
    // Saved challenges come first in their saved order, so HARD stays ahead of EASY although the
    // new catalogue begins with EASY. HARD 9 stays even though the catalogue has dropped it, and
    // the new ones are numbered on from 2. Of these only EASY 10 is open, being the first of a set
    // that had no saved challenges.
    EXPECT_THAT(Listing(), ElementsAre("0 HARD 2 open", "1 HARD 9 open", "2 HARD 1", "3 EASY 10 open", "4 EASY 2"));
    EXPECT_EQ(Data().GetChallengeInfo("HARD", "2")->bestScore, 17);
    // The catalogue wins for the settings, 20 over the saved 10, while the score above is kept.
    // HARD 9 has no entry any more and keeps its saved length.
    EXPECT_EQ(Data().GetChallengeInfo("HARD", "2")->length, 20);
    EXPECT_EQ(Data().GetChallengeInfo("HARD", "9")->length, 90);

    ChallengesData::Reset();
    // Without the saved progress the order is the catalogue's again, HARD 9 is gone and only the
    // first of each set is open.
    EXPECT_THAT(Listing(), ElementsAre("0 EASY 10 open", "1 EASY 2", "2 HARD 1 open", "3 HARD 2"));
    EXPECT_EQ(Data().GetChallengeInfo("HARD", "2")->bestScore, 0);
}

TEST(ChallengesData, CountsWhatIsCleared) {
    const HeadlessEngine engine(WithSets(R"({"EASY":{"1":{},"2":{}},"HARD":{"1":{}}})"));
    EXPECT_EQ(Data().CalculateClearPercentage(), 0);
    ChallengesData::Load();
    Data().GetChallengeInfo("EASY", "2")->clearCount = 5;
    Data().GetChallengeInfo("HARD", "1")->clearCount = 1;

    // Two of three are cleared, and 66.67 is cut down to 66, not rounded. A challenge cleared five
    // times counts once.
    EXPECT_EQ(Data().CalculateClearPercentage(), 66);
    EXPECT_EQ(Data().GetChallengesClearedCount("EASY"), 1);
    EXPECT_TRUE(Data().ChallengeSetHasUnclearedChallenges("EASY"));
    EXPECT_FALSE(Data().ChallengeSetHasUnclearedChallenges("HARD"));
    // A set that does not exist gives plain answers, false, 0 and null, instead of an error.
    EXPECT_FALSE(Data().ChallengeSetHasUnclearedChallenges("SPEED"));
    EXPECT_EQ(Data().GetChallengeSetCount("SPEED"), 0);
    EXPECT_EQ(Data().GetChallengeInfo("SPEED", "1"), nullptr);
}

TEST(ChallengesData, AnUnusableEntryMakesAFreshStart) {
    const HeadlessEngine engine(WithSets(R"({"EASY":{"1":{}}})"));
    // Stands first in every saved list, so a result without "OLD" shows that one bad entry
    // discards the whole save, not just itself. The first row pairs it with itself and so tests a
    // duplicate.
    const std::string good = R"({"challengesSetId":"OLD","challengeId":"1"})";
    for (const std::string& entry : std::vector<std::string>{
             good, "null", "{}", "{", R"({"challengeId":"1"})", R"({"challengesSetId":"OLD","challengeId":"one"})",
             R"({"challengesSetId":"OLD","challengeId":"2","contraptions":"x"})"}) {
        SavedData::Save(fmt::format("[{},{}]", good, entry), "Challenges");
        // One engine serves all the rows and its log keeps growing, so each load is measured from
        // here and must add exactly one line.
        const std::size_t logged = engine.log().size();
        ChallengesData::Load();
        EXPECT_THAT(Listing(), ElementsAre("0 EASY 1 open")) << entry;
        EXPECT_EQ(engine.log().size(), logged + 1) << entry;
        // The load has already written the fresh start over the unusable save.
        EXPECT_THAT(SavedData::Load("Challenges").value().decryptedData(), testing::Not(testing::HasSubstr("OLD")));
    }
}

TEST(ChallengeCatalogue, AMalformedEntryIsNamed) {
    // Each row pairs a catalogue with the part of the error message that locates the fault. The
    // message goes as deep as the reading got: the file, the set, the challenge, then the field. A
    // length of 50 without quotes is refused, because the numbers have to be strings.
    const std::vector<std::pair<std::string, std::string>> rows{
        {R"({"HARD":{"7":{"length":50}}})", R"(set HARD: challenge 7: "length")"},
        {R"({"HARD":{"7":{"seed":"1.5"}}})", R"(set HARD: challenge 7: "seed")"},
        {R"({"HARD":{"7":{"spacing":"2,5"}}})", R"(set HARD: challenge 7: "spacing")"},
        {R"({"HARD":{"7":{"contraptions":"1,saw"}}})", "set HARD: challenge 7: "},
        {R"({"HARD":{"7":null}})", "set HARD: challenge 7: "},
        {R"({"HARD":{"seven":{}}})", "set HARD: challenge seven: "},
        {R"({"HARD":[]})", "set HARD: "},
        {"{", "Data/Challenges: "},
    };
    for (const auto& [sets, message] : rows) {
        const HeadlessEngine engine(WithSets(sets));
        // The function is passed uncalled, since the matcher calls it to catch what it throws.
        EXPECT_THAT(ReadChallengeCatalogue, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(message))) << sets;
    }
}

TEST(ChallengeCatalogue, EveryShippedChallengeCanBePlayed) {
    const HeadlessEngine engine;
    // Registers the contraptions, which the lookups in the loop below depend on.
    ContraptionsManager::instance().Init();
    ChallengesData::Load();
    EXPECT_THAT(Data().challengeSetsIds(), testing::IsSupersetOf({"EASY", "HARD", "SPEED"}));

    for (const ChallengeInfo& challenge : ReadChallengeCatalogue()) {
        SCOPED_TRACE(challenge.challengesSetId + " " + challenge.challengeId);
        EXPECT_NE(Text(challenge.challengesSetId), "UNKNOWN_TEXT_KEY");
        // An entry that leaves its length out would get 0, as the first test shows, so this also
        // demands that each one states it.
        EXPECT_GT(challenge.length, 0);
        EXPECT_TRUE(challenge.difficulty >= 0 && challenge.difficulty <= 1);
        ChallengeScript script(challenge.contraptions.value_or(""));
        while (const auto step = script.Next()) {
            EXPECT_TRUE(ContraptionsManager::instance().FindContraption(step->contraptionId)) << step->contraptionId;
        }
    }
}

} // namespace
} // namespace gulpo::test

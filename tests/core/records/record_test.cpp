/*
 * Turns records into JSON and back, and checks what happens to input that is missing, out of range
 * or of the wrong shape. A record lists its fields in one Describe method, which serves for
 * reading and for writing, so the two can't drift apart. FromJson and ToJson work on text;
 * LoadRecord and SaveRecord go through the saved data, and a failed load gives an empty result and
 * a line in the log. Those two are used here while a HeadlessEngine exists.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "core/records/record.h"
#include "core/records/stats.h"
#include "core/vocabulary/game_modes.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

struct Photo {
    void Describe(RecordFields& fields) {
        fields.Field("alpha", alpha);
        fields.Field("takenOn", takenOn);
    }

    float alpha = 1;
    engine::DateTime takenOn;
};

struct Album {
    // The order of the calls is the order of the keys in the JSON, which the tests compare as
    // text.
    void Describe(RecordFields& fields) {
        fields.Field("title", title);
        fields.Field("owner", owner);
        fields.Field("shared", shared);
        // The last two arguments are the lowest and highest value allowed; -1 and 3 are refused
        // below.
        fields.Field("mode", mode, GameModes::Normal, GameModes::Challenge);
        fields.Field("rating", rating);
        fields.Field("size", size);
        fields.Field("photos", photos);
        // Written but not read back: it follows from the photos.
        fields.Computed("photoCount", static_cast<int>(photos.size()));
        // Comes after the title has been read, so it judges the loaded value.
        fields.Require(!title.empty(), "no title");
    }

    std::string title = "Untitled";
    // The optional makes null a valid value here, while a null title is an error.
    std::optional<std::string> owner = "me";
    bool shared = false;
    GameModes mode = GameModes::Normal;
    double rating = 0;
    std::array<int, 2> size{4, 3};
    std::vector<std::shared_ptr<Photo>> photos;
};

TEST(Record, WritesBackExactlyWhatItRead) {
    // Picks values that are easily changed on the way: escaped quotes and brackets, a time with
    // its offset, the earliest date, and a float that must come back as 0.7 without extra digits.
    const std::string json = R"({"title":"A \"{[\\","owner":null,"shared":true,"mode":2,"rating":0.1,"size":[-1,2],)"
                             R"("photos":[{"alpha":0.7,"takenOn":"2025-03-05T12:00:00+01:00"},)"
                             R"({"alpha":3.0,"takenOn":"0001-01-01T00:00:00"}],"photoCount":2})";
    EXPECT_EQ(ToJson(FromJson<Album>(json)), json);
}

TEST(Record, MissingKeysKeepTheirDefaultsAndUnknownOrComputedOnesAreIgnored) {
    EXPECT_EQ(ToJson(FromJson<Album>(R"({"colour":[1],"photoCount":"many","rating":2})")),
              R"({"title":"Untitled","owner":"me","shared":false,"mode":0,"rating":2.0,"size":[4,3],"photos":[],)"
              R"("photoCount":0})");
}

// Counts outside 0 to MAX_COUNT are moved to the nearer end instead of failing the load, inside
// arrays and for the average too.
TEST(Record, AnAbsurdCountIsBroughtIntoRangeAndTheRestIsKept) {
    const auto stats =
        FromJson<Stats>(R"({"gamesPlayed":2147483647,"diamondsBalance":-5,"scoreAverage":1e308,"scoreRecord":12,)"
                        R"("medalsCollected":[-1,3,2147483647,0]})");
    EXPECT_EQ(stats.gamesPlayed, RecordFields::MAX_COUNT);
    EXPECT_EQ(stats.diamondsBalance, 0);
    EXPECT_EQ(stats.scoreAverage, RecordFields::MAX_COUNT);
    EXPECT_EQ(stats.scoreRecord, 12);
    EXPECT_THAT(stats.medalsCollected, testing::ElementsAre(0, 3, RecordFields::MAX_COUNT, 0));
}

// JSON has no way to write NaN. The test asks only that the date beside it survives.
TEST(Record, ANumberThatIsNotFiniteDoesNotSpoilTheRest) {
    EXPECT_EQ(FromJson<Photo>(ToJson(Photo{.alpha = NAN, .takenOn{2025, 3, 5}})).takenOn.day(), 5);
}

TEST(Record, AWrongShapeIsALoggedParseFailure) {
    const HeadlessEngine engine;
    // Numbers too large for their type, 3000000000 for an int and 1e60 for a float, fail the load
    // here and are not brought into range.
    for (const char* json : {"",
                             "{",
                             "null",
                             "[]",
                             R"({"title":null})",
                             R"({"title":""})",
                             R"({"owner":5})",
                             R"({"shared":1})",
                             R"({"mode":3})",
                             R"({"mode":-1})",
                             R"({"mode":0.5})",
                             R"({"rating":"2"})",
                             R"({"size":[1]})",
                             R"({"size":[1,2,3]})",
                             R"({"size":null})",
                             R"({"size":[1,3000000000]})",
                             R"({"photos":{}})",
                             R"({"photos":[null]})",
                             R"({"photos":[{"alpha":1e60}]})",
                             R"({"photos":[{},{"takenOn":"yesterday"}]})"}) {
        SavedData::Save(json, "Album");
        const std::size_t logged = engine.log().size();
        EXPECT_FALSE(LoadRecord<Album>("Album")) << json;
        // One failure must give exactly one line, even where the fault lies deep inside a photo.
        ASSERT_EQ(engine.log().size(), logged + 1) << json;
        EXPECT_THAT(engine.log().back(), testing::StartsWith("Exception: "));
    }
    // The message names the place, counted from 0: the second photo of the last row.
    EXPECT_TRUE(engine.HasLogged("/photos/1/takenOn"));
}

TEST(Record, AListCanBeValidatedAsAWhole) {
    const HeadlessEngine engine;
    using Photos = std::vector<Photo>;
    SaveRecord("Photos", Photos(2));
    EXPECT_EQ(LoadRecord<Photos>("Photos").value().size(), 2u);
    // A RecordError thrown by the check counts as a failed load, even though the JSON itself could
    // be read.
    EXPECT_FALSE(LoadRecord<Photos>("Photos", [](const Photos&) { throw RecordError("twins"); }));
    EXPECT_TRUE(engine.HasLogged("Exception: twins"));
}

} // namespace
} // namespace gulpo::test

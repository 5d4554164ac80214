/*
 * Checks the event log on disk: nothing is written before a session starts, then one line of JSON
 * per event, and the files stay within their size. Events go in through the Analytics singleton,
 * and the files are read back from the engine's data folder.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "platform/online/file_analytics.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

namespace fs = std::filesystem;
using engine::Analytics;
using engine::FileAnalytics;

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(FileAnalyticsTest, WritesNothingBeforeTheSessionAndThenALineAnEvent) {
    const HeadlessEngine game;
    const fs::path file = game.dataFolder() / FileAnalytics::FILE_NAME;
    Analytics::instance().LogEvent("early", {});
    EXPECT_FALSE(fs::exists(file));

    Analytics::instance().StartSession("SECRET", false);
    Analytics::instance().LogEvent("gameOver", {{"score", 12}, {"mode", "a\nb"}, {"best", true}, {"average", 1.5f}});
    const std::string time = R"({"time":"2025-03-05T12:00:00+00:00",)";
    // The exact match shows that the early event was dropped and not kept for later, that the
    // session's first argument is not written, and that a line break inside a value is escaped.
    EXPECT_THAT(ReadLines(file),
                testing::ElementsAre(
                    time + R"("event":"sessionStart","data":{}})",
                    time + R"("event":"gameOver","data":{"score":12,"mode":"a\nb","best":true,"average":1.5}})"));
}

TEST(FileAnalyticsTest, DropsTheOldestEventsToStayWithinItsSize) {
    const HeadlessEngine game;
    Analytics::instance().StartSession("", false);
    for (int number = 1; number <= 100; ++number) {
        Analytics::instance().LogEvent("filler", {{"text", std::string(10'000, 'x')}, {"number", number}});
    }
    for (const auto name : {FileAnalytics::FILE_NAME, FileAnalytics::OLDER_FILE_NAME}) {
        // file_size throws when a file is missing, so this also requires that the roughly million
        // bytes logged have spilled into the older file.
        EXPECT_LE(fs::file_size(game.dataFolder() / name), FileAnalytics::MAX_FILE_SIZE);
    }
    EXPECT_TRUE(ReadLines(game.dataFolder() / FileAnalytics::FILE_NAME).back().ends_with(R"("number":100}})"));
}

} // namespace
} // namespace gulpo::test

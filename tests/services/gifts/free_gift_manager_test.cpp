/*
 * Checks when free gifts become ready, what they contain, how often the player is reminded of the
 * wait, and what happens to a damaged record. Time moves only when a test advances the scripted
 * clock. IsReadyAfter() does so and lets the manager update its state, while GiftOpened() starts
 * the next wait.
 */
#include <map>

#include <gmock/gmock.h>

#include "core/records/saved_data.h"
#include "core/records/stats.h"
#include "platform/device/clock.h"
#include "services/gifts/free_gift_manager.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using testing::ElementsAre;
using testing::Key;

// Fetched anew on each call, so no test holds on to a reference across a relaunch or a load.
FreeGiftManager& Gifts() {
    return FreeGiftManager::instance();
}

class FreeGifts : public testing::Test {
protected:
    bool IsReadyAfter(double seconds) {
        engine.services().AdvanceClock(seconds);
        Gifts().Update();
        return Gifts().state == FreeGiftStates::ReadyForOpening;
    }

    HeadlessEngine engine;
};

TEST_F(FreeGifts, KeepTheirTimetableWhateverTheWallClockSays) {
    EXPECT_TRUE(IsReadyAfter(0));
    // Moves the wall clock a day ahead, then two days back, then four ahead and so on, always
    // between sessions.
    double cheat = 86400;
    // The waits after successive gifts, in minutes; the last one repeats.
    for (const int minutes : {2, 5, 30, 60, 120, 180, 360, 360}) {
        SCOPED_TRACE(minutes);
        Gifts().GiftOpened();
        engine::TrustedClock::instance().EndSession();
        engine.services().MoveWallClock(cheat);
        engine.services().SetUtcOffset(minutes);
        cheat *= -2;
        engine.Relaunch();
        FreeGiftManager::Load();

        // For the first wait of 2 minutes, the gift is not ready after 119 seconds but is after
        // 120.
        EXPECT_FALSE(IsReadyAfter(minutes * 60 - 1));
        EXPECT_TRUE(IsReadyAfter(1));
    }
}

TEST_F(FreeGifts, StartGenerousAndThenDependOnLuckAndTheBalance) {
    EXPECT_EQ(Gifts().GetGiftAmount(), 100);
    Gifts().GiftOpened();
    EXPECT_EQ(Gifts().GetGiftAmount(), 30);
    Gifts().GiftOpened();

    const auto drawWith = [](int balance) {
        Stats::instance().diamondsBalance = balance;
        std::map<int, int> counts;
        for (int draw = 0; draw < 100'000; ++draw) {
            ++counts[Gifts().GetGiftAmount()];
        }
        return counts;
    };
    // The set of possible amounts changes at a balance of 250. An amount appears as a key only if
    // it was drawn at least once, which 100,000 draws make all but certain.
    EXPECT_THAT(drawWith(249), ElementsAre(Key(20), Key(28), Key(36), Key(44), Key(100), Key(250)));
    const auto rich = drawWith(250);
    ASSERT_THAT(rich, ElementsAre(Key(15), Key(20), Key(25), Key(100), Key(250)));
    // About 0.9 percent of the draws give 100 and 0.1 percent give 250. The margins are at least
    // three standard deviations wide, about 30 and 10 draws.
    EXPECT_NEAR(rich.at(100), 900, 90);
    EXPECT_NEAR(rich.at(250), 100, 35);
}

TEST_F(FreeGifts, RemindMoreOftenAsTheGiftNears) {
    // Makes the coming wait the seventh, which lasts six hours and so leaves room for all the
    // steps below.
    Gifts().nrOfGiftsClaimed = 6;
    Gifts().GiftOpened();
    EXPECT_TRUE(Gifts().ShouldTimeBeDisplayed());

    for (const auto& [secondsLeft, interval] : {std::pair{7200, 300}, {3600, 180}, {600, 30}}) {
        // Stops one interval before the point of interest. In the first round 7500 seconds remain;
        // the reminder is shown, is not due after 299 seconds, and is due again after 300, with
        // 7200 left.
        IsReadyAfter(Gifts().GetSecondsUntilNextGift() - secondsLeft - interval);
        Gifts().TimeDisplayed();
        IsReadyAfter(interval - 1);
        EXPECT_FALSE(Gifts().ShouldTimeBeDisplayed()) << secondsLeft;
        IsReadyAfter(1);
        EXPECT_TRUE(Gifts().ShouldTimeBeDisplayed()) << secondsLeft;
    }
    // Only 600 seconds were left, so the gift is now overdue. The time shown stops at zero and
    // does not turn negative.
    engine.services().AdvanceClock(700);
    EXPECT_FALSE(Gifts().ShouldTimeBeDisplayed());
    EXPECT_EQ(Gifts().GetTimeUntilNextGift(), "0:00:00");

    Gifts().GiftOpened();
    // Leaves 3725.5 seconds, which is 1:02:05 once the half second is dropped.
    IsReadyAfter(6 * 3600 - 3725.5);
    EXPECT_EQ(Gifts().GetTimeUntilNextGift(), "1:02:05");
}

TEST_F(FreeGifts, StartOverFromAnUnusableRecord) {
    for (const char* json : {"null", R"({"state":2,"nrOfGiftsClaimed":3})", R"({"state":1,"nrOfGiftsClaimed":"3"})",
                             R"({"state":1,"nextGiftTime":"soon"})"}) {
        // Starts a wait first, so the ready state checked below can only come from the fresh
        // start. The amount of 100 is that of the very first gift.
        Gifts().GiftOpened();
        SavedData::Save(json, "FreeGift");
        FreeGiftManager::Load();
        EXPECT_EQ(Gifts().state, FreeGiftStates::ReadyForOpening) << json;
        EXPECT_EQ(Gifts().GetGiftAmount(), 100) << json;
    }
}

} // namespace
} // namespace gulpo::test

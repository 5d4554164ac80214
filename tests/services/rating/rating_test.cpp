/*
 * Runs the review and rating logic against a scripted review service and a clock moved by hand, so
 * that waits of minutes or days pass at once. Launch starts the application anew,
 * IsReviewRequestedAfter moves the clock and then asks for a review, and Finish plays the
 * platform's answers. The scripted review outlives a launch, so its counts run on across launches.
 */
#include <gtest/gtest.h>

#include "core/text/text_manager.h"
#include "platform/storage/prefs.h"
#include "services/rating/app_review_manager.h"
#include "services/rating/rate_manager.h"
#include "support/scripted_online.h"
#include "support/sheet_helpers.h"

namespace gulpo::test {
namespace {

using engine::ReviewError;

constexpr double MINUTE = 60;
constexpr double DAY = 24 * 3600;

class Rating : public testing::Test {
protected:
    Rating() { Launch(); }

    void Launch() {
        engine.Relaunch();
        engine::Singleton<engine::InAppReview>::Set(review);
        engine.application().AddComponent<AppReviewManager>();
    }

    bool IsReviewRequestedAfter(double seconds) {
        engine.services().AdvanceClock(seconds);
        // Read just before the call, so that requests from earlier calls or launches do not pass
        // for a new one.
        const int before = review->requests;
        RateManager::instance().OpenRateURL();
        return review->requests > before;
    }

    void Finish(std::initializer_list<ReviewError> steps) {
        // A first answer is for the request, a second for the launch that follows it. The frame in
        // between lets the first take effect.
        for (const ReviewError error : steps) {
            review->Finish(error);
            engine.Step();
        }
    }

    HeadlessEngine engine;
    std::shared_ptr<ScriptedReview> review = std::make_shared<ScriptedReview>();
};

TEST_F(Rating, AReviewWaitsThreeMinutesAndAfterASuccessADay) {
    EXPECT_FALSE(IsReviewRequestedAfter(2 * MINUTE));
    Launch();
    EXPECT_EQ(engine::Prefs::instance().GetInt("launchCount"), 2);
    ASSERT_TRUE(IsReviewRequestedAfter(MINUTE));

    Finish({ReviewError::RequestFailed});
    EXPECT_EQ(review->launches, 0);
    ASSERT_TRUE(IsReviewRequestedAfter(0));
    Finish({ReviewError::NoError, ReviewError::LaunchFailed});
    EXPECT_TRUE(engine.HasLogged("LaunchFailed"));
    ASSERT_TRUE(IsReviewRequestedAfter(0));
    Finish({ReviewError::NoError, ReviewError::NoError});

    EXPECT_FALSE(IsReviewRequestedAfter(10 * MINUTE));
    Launch();
    // Ten minutes have passed since the success, so this stops at a day less one minute, and the
    // next call reaches the day exactly.
    EXPECT_FALSE(IsReviewRequestedAfter(DAY - 11 * MINUTE));
    EXPECT_TRUE(IsReviewRequestedAfter(MINUTE));
}

TEST_F(Rating, AReviewDateThatCannotBeReadCountsAsAFirstLaunch) {
    for (const char* key : {"firstLaunchDateTime", "lastPromptDateTime"}) {
        engine::Prefs::instance().SetString(key, "once upon a time");
        // Two days exceed both waits, so the refusal below shows that the wait began again at this
        // launch.
        engine.services().AdvanceClock(2 * DAY);
        Launch();
        EXPECT_FALSE(IsReviewRequestedAfter(2 * MINUTE)) << key;
        Launch();
        EXPECT_TRUE(IsReviewRequestedAfter(MINUTE)) << key;
    }
}

TEST_F(Rating, ThePromptComesAfterAQuarterOfAnHourInThePlayersLanguage) {
    RateManager& rate = RateManager::instance();
    rate.Init();
    TextManager::GetInstance().LoadLanguage("German");
    engine.services().AdvanceClock(899);
    rate.ShowRateDialog(false);
    EXPECT_EQ(SheetCount(), 0);

    engine.services().AdvanceClock(1);
    rate.ShowRateDialog(false);
    EXPECT_TRUE(rate.IsRatingStillAnOption());
    TapSheetText(engine, Text("RATE_BUTTON_RATE_SHORT"));
    EXPECT_FALSE(rate.IsRatingStillAnOption());
    EXPECT_EQ(engine.services().device().openedUrls, std::vector{engine.services().settings().storeUrl});
}

} // namespace
} // namespace gulpo::test

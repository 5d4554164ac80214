/*
 * Hands the store page and the prompt's texts to the one shared `RatingPrompt` and passes requests
 * on to it. The only state kept here is `rateUrl`. Setting up is not a one-time step: the start-up
 * hooks do it, and each request to show the dialog does it again before asking.
 */
#include "services/rating/rate_manager.h"

#include "core/text/text_manager.h"
#include "platform/device/settings.h"
#include "platform/online/rating_prompt.h"
#include "services/rating/app_review_manager.h"

namespace gulpo {
namespace {

using engine::RatingPrompt;

constexpr double DELAY_AFTER_INSTALL = 900; // seconds

} // namespace

void RateManager::InitRateBox() {
    // Must come before `Init`, which is given this member and not the setting itself.
    rateUrl = engine::ServiceSettings::instance().storeUrl;
    RatingPrompt::instance().Init({
        .storeUrl = rateUrl,
        .delayAfterInstall = DELAY_AFTER_INSTALL,
        .title = Text("RATE_TITLE"),
        .message = Text("RATE_MESSAGE"),
        .rateButton = Text("RATE_BUTTON_RATE_SHORT"),
        .rejectButton = Text("RATE_BUTTON_CANCEL_SHORT"),
        .postponeButton = Text("RATE_BUTTON_LATER_SHORT"),
    });
}

void RateManager::ShowRateDialog(bool force) {
    InitRateBox(); // the texts of start-up are in the device's language, not the player's
    if (force) {
        RatingPrompt::instance().ForceShow();
    } else {
        RatingPrompt::instance().Show();
    }
}

void RateManager::Reset() {
    RatingPrompt::instance().ClearStatistics();
}

void RateManager::OpenRateURL() {
    AppReviewManager::Instance().RequestInAppReview();
}

bool RateManager::IsRatingStillAnOption() const {
    return !RatingPrompt::instance().hasRated();
}

} // namespace gulpo

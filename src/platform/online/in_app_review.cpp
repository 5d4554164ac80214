/*
 * Answers both steps of the review flow with an operation that is already done and has failed, so
 * a caller watching isDone sees the end at its first look.
 */
#include "platform/online/in_app_review.h"

namespace engine {
namespace {

std::shared_ptr<const ReviewOperation> Refusal() {
    return std::make_shared<ReviewOperation>(ReviewOperation{.isDone = true, .error = ReviewError::Unavailable});
}

} // namespace

std::string_view NameOf(ReviewError error) {
    switch (error) {
    case ReviewError::Unavailable:
        return "Unavailable";
    case ReviewError::RequestFailed:
        return "RequestFailed";
    case ReviewError::LaunchFailed:
        return "LaunchFailed";
    // Leaves the switch for the return below, which also serves values outside the enum.
    case ReviewError::NoError:
        break;
    }
    return "NoError";
}

std::shared_ptr<const ReviewOperation> UnavailableReview::RequestReviewFlow() {
    return Refusal();
}

std::shared_ptr<const ReviewOperation> UnavailableReview::LaunchReviewFlow(const ReviewInfo& /*info*/) {
    return Refusal();
}

} // namespace engine

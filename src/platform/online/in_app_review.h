#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class ReviewError { NoError, Unavailable, RequestFailed, LaunchFailed };

/// "NoError", "Unavailable", ...
std::string_view NameOf(ReviewError error);

/// What a request hands on to the launch.
struct ReviewInfo {
    std::string token;
};

/// One step of the review flow; look at `isDone` once a frame.
struct ReviewOperation {
    bool isDone = false;
    ReviewError error = ReviewError::NoError;
    ReviewInfo info{}; // the result of a request
};

/// The store's own review dialog.
class InAppReview {
public:
    static InAppReview& instance();

    virtual ~InAppReview() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

/// For a device without a store: both steps end with `ReviewError::Unavailable`.
class UnavailableReview final : public InAppReview {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;
};

} // namespace engine

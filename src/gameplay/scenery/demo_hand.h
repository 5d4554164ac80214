#pragma once

#include <memory>

#include "platform/scene/container.h"
#include "platform/scene/sprite.h"

namespace gulpo {

/// A drawn hand that stands in for the real one in recordings. Its fingertip is at its origin.
class DemoHand final : public engine::Container {
public:
    DemoHand();

    float width() const { return _hand->width(); }
    float height() const { return _hand->height(); }

    /// Shows at the finger while that is down.
    void FollowFinger();

private:
    std::shared_ptr<engine::Sprite> _hand;
};

} // namespace gulpo

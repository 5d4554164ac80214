#pragma once

#include <memory>

#include "platform/scene/container.h"
#include "platform/scene/slice_sprite.h"

namespace gulpo {

/// The way to a challenge's finish line: a little hand travels along a bar, past a mark at the best score so far.
class ChallengeBar final : public engine::Container {
public:
    /// The score at the far end.
    float maxScore = 100;

    ChallengeBar();

    /// A record at either end is not worth a mark.
    void MarkRecord(float record);

    /// Moves the hand a frame's worth toward that score.
    void Follow(float score);

private:
    float XOf(float score) const;

    std::shared_ptr<engine::SliceSprite> _bar;
    std::shared_ptr<engine::Sprite> _recordMarker;
    std::shared_ptr<engine::Sprite> _hand;
    float _handVelocity = 0;
};

} // namespace gulpo

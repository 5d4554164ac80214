#pragma once

#include <memory>

#include "platform/scene/container.h"
#include "platform/scene/slice_sprite.h"

namespace gulpo {

class QVLabel;
struct Score;

/// A splatter with another player's name on it, at the height of their score.
class RemoteScoreMarker final : public engine::Container {
public:
    explicit RemoteScoreMarker(float gameWidth);

    void Reset(const Score& score);

    float height() const { return _splatter->textureRect().height; }

private:
    float KeepInside(float x) const;

    std::shared_ptr<engine::Sprite> _splatter;
    std::shared_ptr<engine::SliceSprite> _background;
    std::shared_ptr<QVLabel> _labelName;
    float _gameWidth;
};

} // namespace gulpo

#pragma once

#include <algorithm>

#include "platform/scene/sprite.h"

namespace gulpo {

/// A sprite that is tinted by a vertical gradient instead of by its one colour.
class FBicolorSprite : public engine::Sprite {
public:
    using Sprite::Sprite;

    const engine::Color& bottomColor() const { return _bottomColor; }
    const engine::Color& topColor() const { return _topColor; }
    void SetBottomColor(const engine::Color& color) { _bottomColor = color; }
    void SetTopColor(const engine::Color& color) { _topColor = color; }

    /// Clamped to 0..1, and multiplied into the alpha of that edge's colour.
    float bottomAlpha() const { return _bottomAlpha; }
    float topAlpha() const { return _topAlpha; }
    void SetBottomAlpha(float alpha) { _bottomAlpha = std::clamp(alpha, 0.0f, 1.0f); }
    void SetTopAlpha(float alpha) { _topAlpha = std::clamp(alpha, 0.0f, 1.0f); }

    void Draw(const engine::Canvas& canvas) override;

private:
    engine::Color _bottomColor = engine::WHITE;
    engine::Color _topColor = engine::WHITE;
    float _bottomAlpha = 1;
    float _topAlpha = 1;
};

} // namespace gulpo

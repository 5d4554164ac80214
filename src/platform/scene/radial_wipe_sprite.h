#pragma once

#include "platform/scene/sprite.h"

namespace engine {

/// Shows a sector of its element, like the area that the hand of a clock has swept.
class RadialWipeSprite final : public Sprite {
public:
    enum class Direction { Clockwise, CounterClockwise };

    /// `baseAngle` is where the wipe starts, in degrees clockwise from the top; `percentage` is 0..1.
    RadialWipeSprite(std::string_view elementName, Direction direction, float baseAngle, float percentage);

    float percentage() const { return _percentage; }
    void SetPercentage(float percentage) { _percentage = glm::clamp(percentage, 0.0f, 1.0f); }

    void Draw(const Canvas& canvas) override;

private:
    Direction _direction;
    float _baseAngle;
    float _percentage = 0;
};

} // namespace engine

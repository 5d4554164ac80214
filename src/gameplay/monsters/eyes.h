#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/container.h"
#include "platform/scene/sprite.h"
#include "ui/motion/eye_blink.h"

namespace gulpo {

struct EyeElements {
    std::string fixed; // all in one picture, for the low quality level
    std::string eyes;
    std::string pupils;
    std::string shines;
    std::string lids;

    /// The usual names for a monster such as "Monsters/Block".
    static EyeElements Of(std::string_view prefix);
};

/// A monster's eyes, which blink now and then and follow what they are told to look at.
class Eyes final : public engine::Container {
public:
    /// Degrees, clockwise from the right.
    float lookAngle = 0;

    /// `viewRadius` is how far the pupils can move sideways and up or down.
    Eyes(const EyeElements& elements, engine::Vec2 viewRadius);

    void Reset();

    /// Takes a world position. The pupils stay at rest for one that is far below or above them.
    void LookAt(float lookX, float lookY);

    void SetNextBlinkTime(float seconds) { _blink.SetNextBlinkTime(seconds); }

    /// The two phases of the monster's flicker.
    void BlinkOn() { SetShader(engine::Shader::SolidColored); }
    void BlinkOff() { SetShader(engine::Shader::Basic); }

private:
    void Update();
    void UpdatePupils(float time);
    void SetShader(engine::Shader shader);

    std::shared_ptr<engine::Container> _eyeContainer;
    std::shared_ptr<engine::Sprite> _eyes;
    std::shared_ptr<engine::Sprite> _pupils;
    std::shared_ptr<engine::Sprite> _shines;
    std::shared_ptr<engine::Sprite> _lids;

    engine::Vec2 _viewRadius;
    engine::Vec2 _pupilsPosDest;
    float _lookTimer = 0;
    EyeBlink _blink;
};

} // namespace gulpo

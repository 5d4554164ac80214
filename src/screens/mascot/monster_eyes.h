#pragma once

#include <memory>
#include <string>

#include "ui/layout/f_spacer.h"
#include "ui/motion/eye_blink.h"

namespace gulpo {

/// The mascot's eyes. They blink, and now and then glance down at the player's thumb.
class MonsterEyes final : public FSpacer {
public:
    MonsterEyes();

    void Update(float time);

    /// Wide open, and looking ahead.
    void ResetEyes();

private:
    struct Eye {
        std::shared_ptr<FSpacer> container; // squashed to blink
        std::shared_ptr<engine::Sprite> pupil;
        engine::Vec2 restPosition;
    };

    Eye AddEye(const std::string& side, engine::Vec2 pupilPosition);
    void UpdateGlance(float time);
    void ShowOpenness();

    Eye _left;
    Eye _right;
    EyeBlink _blink;

    engine::Vec2 _glance{0, 0}; // where the pupils are heading, from their rest positions
    float _lookTimer = 0;       // what is left of a glance; negative while looking ahead
};

} // namespace gulpo

#include "gameplay/scenery/demo_hand.h"

#include "gameplay/core.h"

namespace gulpo {
namespace {

/// The hand leans outward as it moves to either side.
constexpr float LEAN_DEGREES_PER_UNIT = 0.1f;

} // namespace

DemoHand::DemoHand() {
    const auto shadow = Add<engine::Sprite>("Hand_Shadow");
    _hand = Add<engine::Sprite>("Hand");
    _hand->SetPosition(18, -70);
    shadow->SetPosition(_hand->position() + engine::Vec2(4, -2));
    shadow->SetAlpha(0.5f);
}

void DemoHand::FollowFinger() {
    SetPosition(Core::touchPos);
    SetRotation(x() * LEAN_DEGREES_PER_UNIT);
    MoveToFront();
    SetAlpha(Core::touched ? 1 : 0);
}

} // namespace gulpo

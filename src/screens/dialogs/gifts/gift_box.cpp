/*
 * Stacks a lid on a box front and keeps a pair of blinking eyes attached to it. StartShaking
 * stores the base position that Shake then rattles around, so it has to come first; Burst tosses
 * the two parts away.
 */
#include "screens/dialogs/gifts/gift_box.h"

#include <cmath>

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "gameplay/core.h"
#include "ui/motion/burst.h"

namespace gulpo {
namespace {

constexpr float EYES_HEIGHT = 14; // above the middle of the front
constexpr float BURSTING_SCALE = 1.4f;

} // namespace

GiftBox::GiftBox()
    : FSpacer(FSpacerType::Vertical),
      _boxLid(Add<GravitySprite>("Gift_Lid")),
      _box(Add<GravitySprite>("Gift_Front")),
      _eyes(AddStatic<engine::Sprite>("Gift_Eyes")) {
    UpdatePositions();
    PlaceEyes();

    // Late, when the front has moved, or the eyes would trail it by a frame as it falls.
    ListenForLateUpdate([this] {
        _blink.Advance(Core::time);
        PlaceEyes();
    });
}

void GiftBox::Shake(float progress) {
    const int dx = QVRandom::Range(-2, 2);
    const int dy = QVRandom::Range(-2, 2);
    // Offsets the stored base and not the current position, so the random steps don't add up to a
    // drift.
    SetPosition(_shakeBase + engine::Vec2(dx, dy));
    SetScale(QVMath::Lerp_ease(1, BURSTING_SCALE, progress, EaseMethods::easeMethodInBack));
}

void GiftBox::Burst() {
    Toss(*_boxLid, {.maxX = 50, .minY = 500, .maxY = 1000, .maxSpin = 100});
    Toss(*_box, {.minY = -100, .maxY = -100, .maxSpin = 30});
}

void GiftBox::PlaceEyes() {
    const float angle = QVMath::DegreesToRadians(_box->rotation());
    // Turns the offset along with the front: at 0 degrees the eyes sit 14 above its middle, at 90
    // degrees 14 to its right.
    _eyes->SetPosition(_box->position() + EYES_HEIGHT * engine::Vec2(std::sin(angle), std::cos(angle)));
    _eyes->SetRotation(_box->rotation());
    _eyes->SetScaleY(_blink.openness());
    // Once the front has left its container the eyes go too, or they would hang in the air.
    _eyes->SetVisible(_box->container() != nullptr);
}

} // namespace gulpo

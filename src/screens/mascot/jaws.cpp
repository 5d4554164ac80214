/*
 * Both constructors stack teeth and a block of skin so that a jaw reaches from the mouth to past
 * the screen's edge. The lower jaw also runs the lick: Lick starts it, and Update moves the
 * tongue, flings drops at random and hides the tongue at the end. The tongue's visibility is
 * itself the record of whether a lick is going on.
 */
#include "screens/mascot/jaws.h"

#include <algorithm>
#include <cmath>

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "core/sound/sound_player.h"
#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "screens/mascot/drool.h"
#include "screens/mascot/skin.h"

namespace gulpo {
namespace {

using engine::Screen;

constexpr float SKIN_OVERHANG = 10; // beyond the screen's edge, for when the mascot bobs and shakes
constexpr float SEAM_OVERLAP = 0.5f;

constexpr float LICKS_PER_SECOND = 1.5f;
constexpr float TONGUE_TILT = 20; // degrees, at either end of a lick
constexpr int DROPS_PER_LICK = 3;
constexpr int FLING_CHANCE = 10; // percent, each frame

std::shared_ptr<engine::Sprite> MakeTeeth(std::string_view element, float width) {
    auto teeth = std::make_shared<engine::Sprite>(element);
    teeth->SetScale(width / teeth->width());
    return teeth;
}

/// Once the two are laid out edge to edge.
void HideSeam(engine::Sprite& skin) {
    skin.SetHeight(skin.height() + 2 * SEAM_OVERLAP);
}

} // namespace

JawTop::JawTop(float width) : FSpacer(FSpacerType::Vertical) {
    const auto teeth = MakeTeeth("Menu_Monsters/Jaw_Top", width);
    // Teeth and skin together span the distance from mouth to screen edge plus the overhang. With
    // a half height of 284, the mouth at 0 and teeth 60 high, the skin is 284 - 0 - 60 + 10 = 234.
    const auto skin =
        MakeBlock(width, Screen::halfHeight() - Core::monsterMouthY - teeth->height() + SKIN_OVERHANG, SKIN_GREEN);
    AddChild(skin);
    AddChild(teeth);
    UpdatePositions();
    HideSeam(*skin);

    const auto spots = AddStatic<engine::Sprite>("Menu_Monsters/Jaw_Top_Spots");
    spots->SetAnchor(0, 0);
    spots->SetY(skin->y());
}

JawBottom::JawBottom(float width)
    : FSpacer(FSpacerType::Vertical), _tongue(AddStatic<engine::Sprite>("Menu_Monsters/Tongue")) {
    const auto teeth = MakeTeeth("Menu_Monsters/Jaw_Bottom", width);
    _topHeight = teeth->height();
    // The clamp keeps the skin's height from going negative when the mouth is so low that the
    // teeth alone reach past the edge.
    const auto skin = MakeBlock(
        width, std::max(Core::monsterMouthY + Screen::halfHeight() - _topHeight + SKIN_OVERHANG, 0.0f), SKIN_GREEN);
    AddChild(teeth);
    AddChild(skin);
    UpdatePositions();
    HideSeam(*skin);

    const auto spots = AddStatic<engine::Sprite>("Menu_Monsters/Jaw_Bottom_Spots");
    spots->SetAnchor(0, 1);
    spots->SetY(teeth->y() - _topHeight / 2);

    _tongueReachX = 0.7f * width;
    // The tongue's base travels between 50 points below the teeth and a point 60 percent of the
    // way down them.
    _tongueLowY = halfHeight() - _topHeight - 50;
    _tongueHighY = halfHeight() - 0.6f * _topHeight;
    _tongue->SetAnchorY(0);
    _tongue->SetVisible(false);
}

void JawBottom::Lick() {
    // A call during a lick is ignored, so neither the sweep nor its sounds restart.
    if (licking()) {
        return;
    }
    _lickProgress = 0;
    _dropLicksLeft = DROPS_PER_LICK;
    _tongue->SetVisible(true);
    // Without this the tongue could show for a frame where the last lick left it.
    PoseTongue();
    SoundPlayer::instance().PlaySoundDelayed("Lick", 0.1f);
    SoundPlayer::instance().PlaySoundDelayed("Swallow", 1);
}

void JawBottom::Update(float time) {
    if (!licking()) {
        return;
    }
    _lickProgress += LICKS_PER_SECOND * time;
    PoseTongue();
    // A lick lasts 2/3 of a second, about 40 frames at 60 per second, so some four flings would be
    // expected and the limit of three is often reached.
    if (_dropLicksLeft > 0 && QVRandom::Int(100) < FLING_CHANCE) {
        FlingDrop();
    }
    _tongue->SetVisible(_lickProgress < 1);
}

void JawBottom::PoseTongue() {
    _tongue->SetPosition(
        QVMath::Lerp_clamp_ease(-_tongueReachX, _tongueReachX, _lickProgress, EaseMethods::easeMethodInOutSine),
        QVMath::Lerp(_tongueLowY, _tongueHighY, QVMath::C_curve(_lickProgress)));
    _tongue->SetRotation(QVMath::Lerp(-TONGUE_TILT, TONGUE_TILT, _lickProgress));
}

void JawBottom::FlingDrop() {
    --_dropLicksLeft;
    // The angle is measured from straight up, which is why sine gives x and cosine gives y. A tilt
    // of 20 degrees at speed 300 gives about 103 sideways and 282 upwards, before the random
    // spread of 0.3 radians.
    const float direction = QVMath::DegreesToRadians(_tongue->rotation()) + QVRandom::Range(-0.3f, 0.3f);
    const auto speed = static_cast<float>(QVRandom::Range(200, 400));
    const auto drop = AddStatic<DropLick>();
    drop->SetPosition(_tongue->position());
    drop->Move(speed * std::sin(direction), speed * std::cos(direction), 0, 0);
}

} // namespace gulpo

/*
 * Draws the shadow of one monster at a time with two sprites. Reset ties shadow and monster to
 * each other and picks the pictures by gizmo type, and Update then copies the monster's noted
 * position and its rotation. A blade, a blowfish and a stretcher also reshape or fade the sprites
 * as they move. Reset has to come first, since Update does nothing without a parent.
 */
#include "gameplay/monsters/shadow.h"

#include <string_view>

#include "core/math/qv_math.h"
#include "core/text/defines.h"
#include "gameplay/monsters/blowfish.h"
#include "gameplay/monsters/stretch.h"

namespace gulpo {
namespace {

// A newly bound shadow waits here until its first Update on stage can place it.
constexpr engine::Vec2 OUT_OF_SIGHT{-100000, -100000};
constexpr engine::Vec2 SHADOW_OFFSET{Defines::shadowOffsetX, Defines::shadowOffsetY};

/// What a stretcher's teeth add to the height of its body.
constexpr float STRETCH_TEETH_HEIGHT = 40;

struct ShadowShape {
    std::string_view main;
    std::string_view second{};
    float secondAnchorX = 0.5f;
};

ShadowShape ShapeOf(GizmoTypes type) {
    switch (type) {
    case GizmoTypes::Block:
        return {"Monsters/Block_Shadow"};
    case GizmoTypes::Saw:
        return {"Monsters/Saw_Shadow"};
    case GizmoTypes::Blade:
        return {"Monsters/Blade_Base_Shadow", "Monsters/Blade_Shadow", 0};
    case GizmoTypes::Follower:
        return {"Monsters/Follower_Shadow"};
    case GizmoTypes::Dropper:
        return {"Monsters/Dropper_Shadow"};
    case GizmoTypes::Grower:
        return {"Monsters/Grower_Shadow"};
    case GizmoTypes::Blowfish:
        return {"Monsters/Blowfish_Shadow_Big", "Monsters/Blowfish_Shadow_Small"};
    case GizmoTypes::Stretch:
        return {"Monsters/Stretch_Shadow_Small"};
    case GizmoTypes::Diamond:
        return {"Diamond_Shadow"};
    default:
        return {"Empty"};
    }
}

} // namespace

Shadow::Shadow()
    : _shadowMain(Add<engine::Sprite>("Monsters/Block")), _shadowSecond(Add<engine::Sprite>("Monsters/Block")) {
    for (engine::Sprite* sprite : {_shadowMain.get(), _shadowSecond.get()}) {
        sprite->SetColor(Defines::shadowColor);
        sprite->SetAlpha(Defines::shadowAlpha);
    }
}

void Shadow::Reset(MonsterGizmo& parent) {
    _parent = &parent;
    parent.shadow = this;
    _updateParentNeeded = true;
    SetPosition(OUT_OF_SIGHT);
    SetRotation(0);
    SetVisible(true);

    const ShadowShape shape = ShapeOf(parent.gizmoType());
    _shadowMain->SetElement(shape.main);
    // If this shadow served another monster before, MatchBody, MatchBreath or HidePrimaryShadow
    // may have changed its anchor, alpha, scale or visibility, so these go back to their defaults.
    _shadowMain->SetScale(1);
    _shadowMain->SetAnchorY(0.5f);
    _shadowMain->SetAlpha(Defines::shadowAlpha);
    _shadowMain->SetVisible(true);

    _shadowSecond->SetVisible(!shape.second.empty());
    if (_shadowSecond->isVisible()) {
        _shadowSecond->SetElement(shape.second);
    }
    _shadowSecond->SetAnchorX(shape.secondAnchorX);
    _shadowSecond->SetAlpha(Defines::shadowAlpha);
    _shadowSecond->SetRotation(0);
}

void Shadow::Update() {
    if (!_parent || !isOnStage()) {
        return;
    }

    // A new monster noted its position before its tracks had taken theirs.
    if (_updateParentNeeded) {
        _parent->UpdateStagePos();
        _updateParentNeeded = false;
    }
    SetPosition(_parent->stagePos() + SHADOW_OFFSET);

    switch (_parent->gizmoType()) {
    case GizmoTypes::Blowfish:
        MatchBreath(static_cast<const Blowfish&>(*_parent));
        break;
    // Only the second sprite turns, and the container keeps the rotation of 0 from Reset, so the
    // shadow of the blade's base stays still.
    case GizmoTypes::Blade:
        _shadowSecond->SetRotation(_parent->GetShadowRotation());
        break;
    case GizmoTypes::Stretch:
        MatchBody(static_cast<const Stretch&>(*_parent));
        [[fallthrough]];
    default:
        SetRotation(_parent->GetShadowRotation());
    }
}

void Shadow::MatchBody(const Stretch& stretch) {
    _shadowMain->SetAnchorY(stretch.anchorBodyY());
    // A body 100 high gets a shadow 140 high. The anchor is copied as well, so that the shadow
    // lengthens in the same direction as the body.
    _shadowMain->SetHeight(stretch.bodyHeight() + STRETCH_TEETH_HEIGHT);
}

void Shadow::MatchBreath(const Blowfish& blowfish) {
    // The two pictures cross-fade: when this is 0.25, the big one has three quarters of the
    // shadow's alpha and the small one a quarter.
    const float small = QVMath::EaseInBack(blowfish.openProgress());
    _shadowMain->SetAlpha(Defines::shadowAlpha * (1 - small));
    _shadowMain->SetScale(blowfish.bigBodyScale());
    _shadowSecond->SetAlpha(Defines::shadowAlpha * small);
}

} // namespace gulpo

/*
 * Shows either an amount of diamonds or a trail preview in front of two sets of rays that turn in
 * opposite directions. Both public constructors delegate to the private one, which creates the
 * hidden container and the transparent rays, and then fill that container. Reveal makes it visible
 * and lets prize and rays grow.
 */
#include "screens/dialogs/gifts/prize_view.h"

#include <algorithm>
#include <string>

#include "core/math/qv_math.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "platform/scene/tween.h"
#include "screens/dialogs/trails/trail_preview.h"
#include "ui/motion/burst.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

using engine::TweenProperty;

constexpr float START_SCALE = 0.25f;
constexpr float RAYS_SCALE = 2.5f;
constexpr float REVEAL_TIME = 0.3f;
constexpr int MAX_FLYING_DIAMONDS = 30;

/// Past opaque, so that the rays are at full strength before they have their full size.
constexpr float RAYS_ALPHA = 1.5f;

} // namespace

// Members are initialised in the order of their declaration, so the rays are added before the
// container and lie behind the prize. Reordering the fields would change that.
PrizeView::PrizeView() : _rays1(AddRays()), _rays2(AddRays()), _giftContainer(Add<engine::Container>()) {
    _giftContainer->SetVisible(false);
    ListenForUpdate(&PrizeView::TurnRays);
}

PrizeView::PrizeView(int diamonds) : PrizeView() {
    const std::string amount = "x" + std::to_string(diamonds);
    const auto column = _giftContainer->Add<FSpacer>(FSpacerType::Vertical);
    column->SetSpacing(Defines::GUI_SPACING);
    column->Add<engine::Sprite>("Diamond");
    const auto shadow = column->AddStatic<QVLabel>(Defines::font, amount, Defines::headerFontSize);
    const auto label = column->Add<QVLabel>(Defines::font, amount, Defines::headerFontSize);
    column->UpdatePositions();

    label->SetColor(Defines::headerShadowColor);
    shadow->SetColor(Defines::headerTextColor);
    shadow->SetEdged(false);
    // Measured from the label, so it has to follow UpdatePositions, which gives the label its
    // place in the column.
    shadow->SetPosition(label->position() + Defines::headerShadowOffset);
}

PrizeView::PrizeView(const TrailInfo& trailInfo) : PrizeView() {
    _giftContainer->Add<TrailPreview>(trailInfo);
}

std::shared_ptr<engine::Sprite> PrizeView::AddRays() {
    auto rays = Add<engine::Sprite>("Particles/Rays");
    rays->SetShader(engine::Shader::Additive);
    rays->SetAlpha(0);
    return rays;
}

void PrizeView::Reveal() {
    _giftContainer->SetVisible(true);
    _giftContainer->SetScale(START_SCALE);
    engine::Tween(*_giftContainer, TweenProperty::Scale, 1, REVEAL_TIME, {.delay = 0.1f, .ease = QVMath::EaseOutBack});

    for (const auto& rays : {_rays1, _rays2}) {
        rays->SetScale(START_SCALE);
        engine::Tween(*rays, TweenProperty::Scale, RAYS_SCALE, REVEAL_TIME);
        engine::Tween(*rays, TweenProperty::Alpha, RAYS_ALPHA, REVEAL_TIME);
    }
}

void PrizeView::SpawnDiamonds(int amount) {
    // A gift of 12 throws 12 diamonds and one of 50 throws 30. The cap limits the sprites, not the
    // amount credited.
    BurstDiamonds(*this, {0, 0}, std::min(amount, MAX_FLYING_DIAMONDS), _giftContainer.get());
}

void PrizeView::TurnRays() {
    // Rotation is in degrees: this set takes 360 / 20 = 18 s for a full turn, the other 360 / 50 =
    // 7.2 s the opposite way. They also turn before the reveal, while still transparent.
    _rays1->SetRotation(_rays1->rotation() + 20 * Core::time);
    _rays2->SetRotation(_rays2->rotation() - 50 * Core::time);
}

} // namespace gulpo

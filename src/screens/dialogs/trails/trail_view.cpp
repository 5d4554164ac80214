/*
 * Shows one trail in a slot of fixed size, with the picture in a container of its own so that the
 * celebration can pose it without touching the slot. Unlock writes through a reference into the
 * trail's record, so whoever shares that record sees the change. It then restores the picture,
 * starts the celebration and fades the tag. Update advances the celebration until its progress
 * reaches 1.
 */
#include "screens/dialogs/trails/trail_view.h"

#include <cmath>
#include <utility>

#include "core/math/qv_random.h"
#include "core/sound/sound_player.h"
#include "gameplay/core.h"
#include "gameplay/trails/trail_data.h"
#include "platform/scene/tween.h"
#include "screens/dialogs/trails/price_view.h"
#include "screens/dialogs/trails/trail_preview.h"
#include "services/achievements/local_achievements.h"
#include "ui/motion/burst.h"
#include "ui/motion/wobble.h"

namespace gulpo {
namespace {

using engine::Tween;
using engine::TweenProperty;

constexpr float HAPPY_SCALE = 1.35f;

} // namespace

TrailView::TrailView(TrailInfo& trailInfo, float size, int index)
    : FSpacer(FSpacerType::Horizontal, size, size),
      idx(index),
      _trailInfo(trailInfo),
      _trailPreviewContainer(Add<engine::Container>()),
      _trailPreview(_trailPreviewContainer->Add<TrailPreview>(trailInfo)) {
    if (!trailInfo.unlocked) {
        // The random entry gets a tag too, but its picture is not darkened and its tag shows no
        // lock.
        if (!isRandom()) {
            _trailPreview->Lock();
        }
        _priceView = AddStatic<PriceView>(trailInfo.price, !isRandom());
    }
    ListenForUpdate(&TrailView::Update);
}

bool TrailView::isRandom() const {
    return _trailInfo.price == TrailData::RANDOM_TRAIL_PRICE;
}

bool TrailView::IsSharable() const {
    return _priceView && _priceView->isShareButton;
}

bool TrailView::Contains(engine::Vec2 screenPoint) const {
    const engine::Vec2 point = GlobalToLocal(screenPoint);
    return std::abs(point.x) <= halfWidth() && std::abs(point.y) <= halfHeight();
}

void TrailView::Unlock() {
    // Set first, so that the save and the achievement check below run with the trail already
    // unlocked.
    _trailInfo.unlocked = true;
    TrailData::instance().Save();
    LocalAchievements::instance().Check(false);

    _trailPreview->Unlock();
    BeHappy();
    SoundPlayer::instance().PlaySound("Character_Unlock");
    RemovePriceView();
}

void TrailView::RemovePriceView() {
    // The pointer is cleared at once, so priceView() is null while the tag is still fading, and a
    // second call does nothing.
    if (const auto priceView = std::exchange(_priceView, nullptr)) {
        Tween(*priceView, TweenProperty::Alpha, 0, 0.5f);
    }
}

void TrailView::BeHappy() {
    // A celebration that starts over midway keeps the first base scale. Taking the current one,
    // say 1.3, would make the picture grow with each restart.
    if (!_beHappy) {
        _baseScale = _trailPreviewContainer->scale();
    }
    _beHappy = true;
    _happyProgress = 0;
    // The two sets of rays turn a quarter circle in opposite directions.
    AddRays(90);
    AddRays(-90);
    BurstStars(*this, {0, 0}, _trailPreviewContainer.get());
}

void TrailView::AddRays(float turn) {
    const auto rays = AddStatic<engine::Sprite>("Particles/Rays");
    rays->MoveBehind(*_trailPreviewContainer);
    rays->SetShader(engine::Shader::Additive);
    rays->SetScale(2.5f);
    rays->SetAlpha(0);
    rays->SetRotation(QVRandom::Float(360));
    Tween(*rays, TweenProperty::Rotation, rays->rotation() + turn, 2);
    Tween(*rays, TweenProperty::Alpha, 0.5f, 0.3f);
    // The rays reach half strength after 0.3 seconds, begin to fade at 1.5 and are removed at 1.8,
    // shortly before their two-second turn would end.
    Tween(*rays, TweenProperty::Alpha, 0, 0.3f, {.delay = 1.5f, .removeWhenDone = true});
}

void TrailView::Update() {
    if (_beHappy) {
        _happyProgress += Core::time;
        PoseCelebration(*_trailPreviewContainer, _happyProgress, _baseScale, HAPPY_SCALE);
        // Tested after the pose, so the last pose is made with a progress of 1 or more: 0.99 plus
        // a frame of 0.02 still poses at 1.01 and then stops.
        _beHappy = _happyProgress < 1;
    }
}

} // namespace gulpo

/*
 * Builds a ribbon or particle effect for one trail and moves it after the touch position with
 * damped motion. Setup notes the ribbon's own length and width, Reset puts them back for reuse,
 * and Update does the following and the shrinking in between. Either part of an effect may be
 * absent, so each use checks for null first.
 */
#include "gameplay/trails/trail.h"

#include <algorithm>

#include "core/app/gulpo_main.h"
#include "core/math/qv_math.h"
#include "gameplay/core.h"
#include "platform/math/smooth_damp.h"
#include "platform/runtime/time.h"
#include "platform/trails/trail_effect.h"

namespace gulpo {
namespace {

/// Near the finger the trail glides, which irons out a shaky hand. From this far away it all but jumps.
constexpr float CATCH_UP_DISTANCE = 50;

constexpr float SHRINK_SPEED = 5; // seconds of ribbon per second

} // namespace

void Trail::SetupTrail(const TrailInfo& trailInfo) {
    const GulpoMain& main = GulpoMain::instance();
    _effect = trailInfo.trailId == DIAMOND_ID ? main.CreateDiamondTrail() : main.CreateTrail(trailInfo.trailId);
    if (const engine::TrailRenderer* ribbon = renderer()) {
        _originalTime = ribbon->duration();
        _originalStartWidth = ribbon->startWidth();
    }
    SetObject(_effect);
    JumpToFinger();
}

void Trail::Reset() {
    if (engine::TrailRenderer* ribbon = renderer()) {
        ribbon->Clear();
        ribbon->SetDuration(_originalTime);
        ribbon->SetStartWidth(_originalStartWidth);
    }
    if (engine::TrailParticles* shed = particles()) {
        shed->Play();
    }
    JumpToFinger();
    _shrinking = false;
}

void Trail::JumpToFinger() {
    trailPos = Core::touchPos;
    // Speed left over from the previous chase would otherwise carry the trail past the finger on
    // the next update.
    trailVelocity = {};
    SetPosition(trailPos);
}

void Trail::Update() {
    if (followTouch) {
        FollowFinger();
    }
    if (engine::TrailRenderer* ribbon = renderer(); ribbon && _shrinking) {
        // This shortens the ribbon's own duration, which is why Reset has to restore it as well as
        // end the shrinking.
        ribbon->SetDuration(QVMath::Merge(ribbon->duration(), 0, SHRINK_SPEED * Core::time));
    }
}

void Trail::FollowFinger() {
    // 0 at the finger, 1 from 50 units on. At 25 units haste is 0.5, so the smoothing time is
    // 0.026 seconds, halfway between 0.05 and 0.002.
    const float haste = std::min(glm::distance(trailPos, Core::touchPos) / CATCH_UP_DISTANCE, 1.0f);
    const float smoothTime = QVMath::Lerp(0.05f, 0.002f, haste);
    const float maxSpeed = QVMath::Lerp(1, 100000, haste);
    trailPos =
        engine::SmoothDamp(trailPos, Core::touchPos, trailVelocity, smoothTime, maxSpeed, engine::Time::deltaTime());
    SetPosition(trailPos);
}

void Trail::RemoveParticleSystem() {
    if (engine::TrailParticles* shed = particles()) {
        shed->Stop();
    }
}

float Trail::startWidth() const {
    return renderer() ? renderer()->startWidth() : 0;
}

void Trail::SetStartWidth(float width) {
    if (engine::TrailRenderer* ribbon = renderer()) {
        ribbon->SetStartWidth(width);
    }
}

void Trail::Destroy() {
    SetObject(nullptr);
    _effect.reset();
}

// Null after Destroy too, which turns the later calls on the ribbon into no-ops.
engine::TrailRenderer* Trail::renderer() const {
    return _effect ? _effect->renderer() : nullptr;
}

engine::TrailParticles* Trail::particles() const {
    return _effect ? _effect->particles() : nullptr;
}

} // namespace gulpo

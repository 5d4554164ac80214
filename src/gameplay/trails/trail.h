#pragma once

#include <memory>
#include <string_view>

#include "gameplay/trails/trail_info.h"
#include "platform/scene/object_node.h"

namespace engine {
class TrailEffect;
class TrailParticles;
class TrailRenderer;
} // namespace engine

namespace gulpo {

/// Carries a ribbon, particles or both after the finger, or wherever its container takes it.
class Trail final : public engine::ObjectNode {
public:
    /// The id of the short trail that a collected diamond draws.
    static constexpr std::string_view DIAMOND_ID = "Diamond";

    bool followTouch = true;

    /// The smoothed position of the finger, and the state of that smoothing.
    engine::Vec2 trailPos;
    engine::Vec2 trailVelocity;

    explicit Trail(const TrailInfo& trailInfo) { SetupTrail(trailInfo); }

    void SetupTrail(const TrailInfo& trailInfo);

    /// Starts afresh at the finger.
    void Reset();

    /// Its owner calls this once a frame.
    void Update();

    /// Sheds no more particles.
    void RemoveParticleSystem();

    /// From now on `Update` draws the ribbon in.
    void Shrink() { _shrinking = true; }

    /// 0, and not to be changed, for a trail without a ribbon.
    float startWidth() const;
    void SetStartWidth(float width);

    /// Leaves the node empty.
    void Destroy();

private:
    engine::TrailRenderer* renderer() const;
    engine::TrailParticles* particles() const;
    void JumpToFinger();
    void FollowFinger();

    std::shared_ptr<engine::TrailEffect> _effect;
    float _originalTime = 0;
    float _originalStartWidth = 0;
    bool _shrinking = false;
};

} // namespace gulpo

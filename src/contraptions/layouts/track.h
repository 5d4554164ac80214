#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "contraptions/layouts/vocabulary.h"
#include "platform/math/geometry.h"

namespace gulpo {
class Gizmo;
class Path;
} // namespace gulpo

namespace gulpo::layouts {

class Builder;

/// A handle on a `Path` under construction. Every step but `Child` gives the same track back, so they chain, and a
/// chain runs from left to right:
///
///     root.Child(0.5f).Circle(80).Dots().Loop(ANY_OFFSET, EitherWay(0.5f)).Put(Saw, {0, 0.5f});
class Track {
public:
    Track(Builder& builder, Path& path) : _builder(&builder), _path(&path) {}

    Path& path() const { return *_path; }

    /// A new track that rides on this one at that offset.
    Track Child(float at = 0) const;

    /// Every track needs a shape. A line of length 0 is a pivot: all that it carries sits in one spot.
    Track Line(float length) const;
    Track Circle(float radius) const;
    Track Wave(float length, float amplitude, float waves) const;
    Track Polygon(std::span<const engine::Vec2> points) const;
    Track Polygon(std::initializer_list<engine::Vec2> points) const { return Polygon(std::span(points)); }

    /// Shows the player its course.
    Track Dots(bool shown = true) const;

    /// How its riders move along it; see `PathMotionTypes`. Without any of these they stand still.
    Track Move(PathMotionTypes motion, Value offset, Value velocity) const;
    Track Loop(Value offset, Value velocity) const { return Move(PathMotionTypes::Loop, offset, velocity); }
    Track Phased(Value offset, Value velocity) const { return Move(PathMotionTypes::Phased, offset, velocity); }
    Track Beat(Value offset, Value velocity) const { return Move(PathMotionTypes::Beat, offset, velocity); }
    Track PingPong(Value offset, Value velocity) const { return Move(PathMotionTypes::PingPong, offset, velocity); }
    Track ZigZag(Value offset, Value velocity) const { return Move(PathMotionTypes::ZigZag, offset, velocity); }
    Track Follow(Value offset, Value velocity) const { return Move(PathMotionTypes::Follow, offset, velocity); }

    /// Turns the track with all that it carries.
    Track Turn(const Rotation& rotation) const;

    /// Keeps sweeping its "radius", "length" or "waveOffset" from `min` to `max`.
    Track Sweep(std::string_view property, float min, float max, Value speed, Value offset,
                PathMotionTypes motion) const;

    /// Lets the crests of a wave travel along it.
    Track Ripple(Value speed, Value offset = 0) const;

    /// One piece at each place. A rotation that draws does so for each of them.
    Track Put(Piece piece, const Places& places, const std::optional<Rotation>& rotation = std::nullopt) const;

    /// That many pieces at equal distances.
    Track Spread(Piece piece, int count) const;

    Track PutBlowfish(float at, Value animationOffset, float animationVelocity) const;

private:
    /// Null for a diamond beyond the budget.
    Gizmo* Add(Piece piece, float at) const;
    void Rotate(Gizmo& gizmo, const Rotation& rotation) const;

    Builder* _builder;
    Path* _path;
};

/// Spreads gizmos evenly along their track, the first at 0. A null one leaves its place empty.
void PositionGizmos(std::span<Gizmo* const> gizmos);

/// `steps` points of a circle, from one angle up to, but without, the other; degrees, anticlockwise.
std::vector<engine::Vec2> CreateArc(float xPos, float yPos, float fromAngle, float toAngle, float radius, int steps);

} // namespace gulpo::layouts

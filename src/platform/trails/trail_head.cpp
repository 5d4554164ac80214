#include "platform/trails/trail_head.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

/// The head turns like a cart pulled by a bar of this length, so that a trembling finger does not make it twitch.
constexpr float TOW_BAR = 14;

} // namespace

TrailHead::TrailHead(const HeadTemplate& style) : _style(style), _element(&GetElement(style.element)) {}

float TrailHead::rotation() const {
    return _spun + (_style.facesAhead ? glm::degrees(std::atan2(_ahead.x, _ahead.y)) : 0);
}

void TrailHead::Advance(Vec2 position, float deltaTime) {
    const Vec2 pull = _ahead * TOW_BAR + (position - _lastPosition.value_or(position));
    if (glm::length(pull) > 0) {
        _ahead = glm::normalize(pull);
    }
    _lastPosition = position;
    _spun = std::fmod(_spun + _style.spin * deltaTime, 360.0f);
}

void TrailHead::Draw(const Canvas& canvas, Vec2 position) const {
    const Matrix placement = Placement(position, HeadingOf(rotation()), Vec2(1));
    Canvas{canvas.batch, canvas.transform * placement, canvas.alpha}.DrawRect(
        *_element->texture, Shader::Basic, _element->sourceRect.Moved(-_element->sourceSize / 2.0f), _element->uvRect,
        WHITE);
}

} // namespace engine

/*
 * Draws a ring as a chain of quads between an inner and an outer radius. The corners are worked
 * out anew in each `Draw`, so a changed radius or colour shows the next time it runs.
 */
#include "ui/sprites/circle.h"

#include <cmath>

#include "core/math/qv_math.h"

namespace gulpo {

Circle::Circle(std::string_view elementName, float radius, float thickness, int nrOfSections)
    : _element(&engine::GetElement(elementName)), _radius(radius), _thickness(thickness), _nrOfSections(nrOfSections) {}

void Circle::Draw(const engine::Canvas& canvas) {
    // With 4 sections the spokes stand at 0, 90, 180 and 270 degrees.
    const auto spoke = [this](int section) {
        const float angle = QVMath::TWO_PI * static_cast<float>(section) / static_cast<float>(_nrOfSections);
        return engine::Vec2(std::cos(angle), std::sin(angle));
    };
    const float innerRadius = _radius - _thickness;
    const engine::Rect& uv = _element->uvRect;
    for (int section = 0; section < _nrOfSections; ++section) {
        const engine::Vec2 from = spoke(section);
        // Neighbours work out their shared spoke from the same number, so their edges meet
        // exactly.
        const engine::Vec2 to = spoke(section + 1);
        canvas.DrawQuad(*_element->texture, shader(),
                        {{{from * innerRadius, uv.bottomLeft(), _color},
                          {from * _radius, uv.topLeft(), _color},
                          {to * _radius, uv.topRight(), _color},
                          {to * innerRadius, uv.bottomRight(), _color}}});
    }
}

} // namespace gulpo

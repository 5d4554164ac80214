#pragma once

#include <string_view>

#include "platform/render/atlas.h"
#include "platform/scene/mesh_node.h"

namespace gulpo {

/// A ring of straight sections, each of which shows the whole element with its top outward.
class Circle : public engine::MeshNode {
public:
    /// The thickness goes inward from the radius.
    Circle(std::string_view elementName, float radius, float thickness, int nrOfSections);

    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    const engine::Color& color() const { return _color; }
    void SetColor(const engine::Color& color) { _color = color; }

    void Draw(const engine::Canvas& canvas) override;

private:
    const engine::AtlasElement* _element;
    float _radius;
    float _thickness;
    int _nrOfSections;
    engine::Color _color = engine::WHITE;
};

} // namespace gulpo

#pragma once

#include <string>

#include "platform/render/atlas.h"
#include "platform/render/texture.h"
#include "platform/widgets/widget.h"

namespace engine {

/// An opaque image, resampled to fit into `maxSize`.
class Picture final : public Widget {
public:
    Picture(std::string name, const Image& image, Vec2 maxSize);

private:
    Texture _texture;
    AtlasElement _element;
};

} // namespace engine

#pragma once

#include <string_view>

#include "platform/scene/sprite.h"

namespace gulpo {

/// Shows a part of an atlas element, and is as big as that part.
class FSubSprite : public engine::Sprite {
public:
    /// `subRec` is in fractions of the untrimmed element, from its bottom left corner.
    FSubSprite(std::string_view elementName, const engine::Rect& subRec);

private:
    engine::AtlasElement _part;
};

} // namespace gulpo

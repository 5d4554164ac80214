#pragma once

#include <span>
#include <string>

#include "platform/math/geometry.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// How to draw on screens whose longer side is near `maxLength` pixels.
struct ResolutionLevel {
    int maxLength = 0;
    float displayScale = 1;  // pixels per point
    float resourceScale = 1; // atlas pixels per point
    std::string resourceSuffix = "_Scale1";
};

/// The game's portrait screen. Its size is fixed for a launch; a window of another size shows it letterboxed.
/// Sizes are in points unless they say pixels, and the origin is the centre.
class Screen {
public:
    static void SetPixelSize(PixelSize size);

    /// Takes the level that is closest to the screen's longer side.
    static void ChooseResolutionLevel(std::span<const ResolutionLevel> levels);
    static const ResolutionLevel& resolutionLevel();

    static int pixelWidth();
    static int pixelHeight();

    static float width();
    static float height();
    static float halfWidth() { return width() / 2; }
    static float halfHeight() { return height() / 2; }
    static Vec2 size() { return {width(), height()}; }
};

} // namespace engine

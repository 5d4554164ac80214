/*
 * Keeps the pixel size and the chosen resolution level in file-wide variables, from which sizes in
 * points are worked out at each call. The pixel size must be set before the level is chosen, as
 * the choice depends on it.
 */
#include "platform/device/screen.h"

#include <algorithm>
#include <cstdlib>

#include "platform/runtime/process_state.h"

namespace engine {
namespace {

PixelSize pixels = Resettable(pixels, {640, 1136});
ResolutionLevel level = Resettable(level);

} // namespace

void Screen::SetPixelSize(PixelSize size) {
    pixels = size;
}

void Screen::ChooseResolutionLevel(std::span<const ResolutionLevel> levels) {
    const int longerSide = std::max(pixels.width, pixels.height);
    const auto misfit = [longerSide](const ResolutionLevel& candidate) {
        return std::abs(candidate.maxLength - longerSide);
    };
    // For a longer side of 1136, levels of 960 and 1920 miss by 176 and 784, so 960 wins. The
    // earlier level wins a tie.
    level = levels.empty() ? ResolutionLevel{} : *std::ranges::min_element(levels, {}, misfit);
}

const ResolutionLevel& Screen::resolutionLevel() {
    return level;
}

int Screen::pixelWidth() {
    return pixels.width;
}

int Screen::pixelHeight() {
    return pixels.height;
}

float Screen::width() {
    return static_cast<float>(pixels.width) / level.displayScale;
}

float Screen::height() {
    return static_cast<float>(pixels.height) / level.displayScale;
}

} // namespace engine

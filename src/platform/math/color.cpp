/*
 * Converts hex text and HSL values to `Color`; malformed text gives no value.
 */
#include "platform/math/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> ParseColor(std::string_view hex) {
    if (hex.starts_with('#')) {
        hex.remove_prefix(1);
    }
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    // Stopping short of `end` means a character was not a hex digit.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    if (hex.size() == 6) {
        return ColorFromHex(value);
    }
    // "FF000080" splits into red 0xFF0000 and alpha 128 / 255, about 0.5.
    return WithAlpha(ColorFromHex(value >> 8), static_cast<float>(value & 0xFF) / 255);
}

Color ColorFromHsl(float hue, float saturation, float lightness) {
    // Subtracting the floor wraps negative hues too: -0.25 becomes 0.75, or 9 twelfths.
    const float twelfths = (hue - std::floor(hue)) * 12;
    const float reach = saturation * std::min(lightness, 1 - lightness);
    const auto channel = [&](float phase) {
        const float k = std::fmod(phase + twelfths, 12.0f);
        // Hue 0 at saturation 1 and lightness 0.5 gives 1, 0, 0.
        return lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0f, 1.0f);
    };
    return {channel(0), channel(8), channel(4), 1};
}

} // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

/// Red, green, blue and alpha, nominally 0..1 and not premultiplied.
using Color = glm::vec4;

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

/// The opaque colour 0xRRGGBB.
constexpr Color ColorFromHex(std::uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

/// Reads "RRGGBB" or "RRGGBBAA", with or without a leading "#".
std::optional<Color> ParseColor(std::string_view hex);

/// An opaque colour. The hue is in turns, and only its fractional part counts.
Color ColorFromHsl(float hue, float saturation, float lightness);

inline Color WithAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

} // namespace engine

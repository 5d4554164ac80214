#pragma once

namespace engine {

/// How a texture and a colour make pixels.
enum class Shader {
    Basic,         ///< the texture, tinted by the colour
    Additive,      ///< the same, added to what lies behind
    AdditiveColor, ///< the texture with the colour added to it
    SolidColored,  ///< the texture's silhouette, filled with the colour
    Opaque,        ///< the tinted texture replaces what lies behind; the cheapest way to fill the screen
};

} // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/shader.h"

namespace engine {

/// Values spread evenly over 0..1, with straight lines between them. There is always at least one.
template <class T>
struct Ramp {
    std::vector<T> stops;

    T At(float t) const {
        const float place = glm::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return index + 1 < stops.size() ? glm::mix(stops[index], stops[index + 1], glm::fract(place)) : stops.back();
    }
};

struct FloatRange {
    float min = 0;
    float max = 0;
};

/// A sprite centred on the node, over the rest of the trail.
struct HeadTemplate {
    std::string element;
    float spin = 0;          // degrees per second
    bool facesAhead = false; // turns its top to where it is going
};

/// A band whose ramps run from its head to its tail.
struct RibbonTemplate {
    /// Its left edge faces the head, and its height spans the band.
    std::string element;
    Shader shader = Shader::Basic;

    /// Seconds that a point of the band lasts.
    float duration = 0;

    float startWidth = 0;
    Ramp<float> widths{{1}}; // factors on the start width
    Ramp<Color> colors{{WHITE}};

    /// The length after which the element repeats; 0 stretches it once over the whole band.
    float tileLength = 0;
};

/// Sprites shed along the way, whose ramps run over their life.
struct ParticlesTemplate {
    /// Each particle takes one element and one tint at random.
    std::vector<std::string> elements;
    std::vector<Color> tints{WHITE};
    Shader shader = Shader::Basic;

    float perSecond = 0;
    float spacing = 0; // one more for each such distance covered; 0 for none
    float spread = 0;  // radius around the node within which they appear

    FloatRange lifetime;
    FloatRange speed; // to either side of the way
    FloatRange scale{1, 1};
    FloatRange rotation; // degrees
    FloatRange spin;     // degrees per second
    Vec2 gravity;

    Ramp<float> scales{{1}};
    Ramp<Color> colors{{WHITE}};
};

/// The data from which a `TrailEffect` is made.
struct TrailTemplate {
    std::string name;
    std::optional<HeadTemplate> head;
    std::optional<RibbonTemplate> ribbon;
    std::optional<ParticlesTemplate> particles;

    /// Reads a JSON asset that maps names to templates, keeping their order. Throws `Error`, naming the template, when
    /// one is malformed.
    static std::vector<TrailTemplate> LoadAll(std::string_view resourcePath);
};

} // namespace engine

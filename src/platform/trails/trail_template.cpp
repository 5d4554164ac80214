/*
 * Reads trail templates from a JSON asset. LoadAll walks the named entries and hands each part
 * that is present to ReadHead, ReadRibbon or ReadParticles, which fetch required keys with `at`
 * and the others with ReadOptional. The Read overloads convert single values and throw on a wrong
 * type, and LoadAll turns what they throw into an Error with the template's name.
 */
#include "platform/trails/trail_template.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/assets.h"
#include "platform/runtime/error.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

void Read(const Json& json, float& value) {
    value = json;
}

void Read(const Json& json, std::string& value) {
    value = json;
}

// A list of fewer than two numbers throws; further ones are ignored.
void Read(const Json& json, Vec2& value) {
    const auto [x, y] = json.get<std::array<float, 2>>();
    value = {x, y};
}

void Read(const Json& json, FloatRange& value) {
    const auto [min, max] = json.get<std::array<float, 2>>();
    value = {min, max};
}

void Read(const Json& json, Color& value) {
    const auto color = ParseColor(json.get<std::string>());
    if (!color) {
        throw std::invalid_argument(json.dump() + " is not a colour");
    }
    value = *color;
}

// The element overloads must stand above this template, because argument-dependent lookup would
// not find later ones for a float or a string.
template <class T>
void Read(const Json& json, std::vector<T>& values) {
    // An empty list would break its users: Ramp::At needs a last stop, and the particles pick an
    // element by remainder of the list's size.
    if (!json.is_array() || json.empty()) {
        throw std::invalid_argument(json.dump() + " is not a list with something in it");
    }
    values.resize(json.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        Read(json[i], values[i]);
    }
}

void ReadOptional(const Json& json, const char* key, auto& value) {
    // The const operator[] must not be given a missing key. Without the key the value keeps its
    // default; a key that holds null is still read, and throws.
    if (json.contains(key)) {
        Read(json[key], value);
    }
}

Shader ReadShader(const Json& json) {
    return json.value("additive", false) ? Shader::Additive : Shader::Basic;
}

HeadTemplate ReadHead(const Json& json) {
    HeadTemplate head;
    Read(json.at("element"), head.element);
    ReadOptional(json, "spin", head.spin);
    head.facesAhead = json.value("facesAhead", false);
    return head;
}

RibbonTemplate ReadRibbon(const Json& json) {
    RibbonTemplate ribbon;
    ribbon.shader = ReadShader(json);
    Read(json.at("element"), ribbon.element);
    Read(json.at("duration"), ribbon.duration);
    Read(json.at("startWidth"), ribbon.startWidth);
    // The list replaces the default stop entirely. With [1, 0.5, 0], a quarter of the way to the
    // tail lies halfway between the first two stops, so the factor is 0.75.
    ReadOptional(json, "widths", ribbon.widths.stops);
    ReadOptional(json, "colors", ribbon.colors.stops);
    ReadOptional(json, "tileLength", ribbon.tileLength);
    return ribbon;
}

ParticlesTemplate ReadParticles(const Json& json) {
    ParticlesTemplate particles;
    particles.shader = ReadShader(json);
    Read(json.at("elements"), particles.elements);
    Read(json.at("lifetime"), particles.lifetime);
    // A particle is drawn at age 0 in the frame that sheds it, so a lifetime of 0 would make
    // TrailParticles::Draw compute 0 / 0.
    if (particles.lifetime.min <= 0) {
        throw std::invalid_argument("a lifetime must be above 0");
    }
    ReadOptional(json, "tints", particles.tints);
    ReadOptional(json, "perSecond", particles.perSecond);
    ReadOptional(json, "spacing", particles.spacing);
    ReadOptional(json, "spread", particles.spread);
    ReadOptional(json, "speed", particles.speed);
    ReadOptional(json, "scale", particles.scale);
    ReadOptional(json, "rotation", particles.rotation);
    ReadOptional(json, "spin", particles.spin);
    ReadOptional(json, "gravity", particles.gravity);
    ReadOptional(json, "scales", particles.scales.stops);
    ReadOptional(json, "colors", particles.colors.stops);
    return particles;
}

} // namespace

std::vector<TrailTemplate> TrailTemplate::LoadAll(std::string_view resourcePath) {
    const Json all = Json::parse(Assets::RequireText(resourcePath));
    std::vector<TrailTemplate> templates;
    for (const auto& [name, json] : all.items()) {
        try {
            templates.push_back({
                .name = name,
                .head = json.contains("head") ? std::optional(ReadHead(json["head"])) : std::nullopt,
                .ribbon = json.contains("ribbon") ? std::optional(ReadRibbon(json["ribbon"])) : std::nullopt,
                .particles =
                    json.contains("particles") ? std::optional(ReadParticles(json["particles"])) : std::nullopt,
            });
        } catch (const std::exception& error) {
            // One malformed template ends the whole load, and those read before it are discarded.
            throw Error(fmt::format("The trail template \"{}\" is malformed: {}", name, error.what()));
        }
    }
    return templates;
}

} // namespace engine

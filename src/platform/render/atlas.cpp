/*
 * Loads texture atlases and looks up the pieces in them by name. LoadAtlas reads a JSON table
 * picked for the screen's resolution, builds one texture from its bands and has ReadElement turn
 * the entries into elements; RegisterTexture adds a whole texture as a single element. Elements
 * point at their texture without owning it, so _textures must keep it alive.
 */
#include "platform/render/atlas.h"

#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/device/screen.h"
#include "platform/render/texture.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/error.h"
#include "platform/runtime/process_state.h"

namespace engine {
namespace {

std::shared_ptr<Texture> MakeWhiteTexture() {
    constexpr int SIDE = 16;
    Image image = Image::Transparent(SIDE, SIDE);
    std::ranges::fill(image.bytes, 0xFF);
    return std::make_shared<Texture>(std::move(image));
}

/// The table gives pixels from the top left corner, apart from the size, which is in points.
AtlasElement ReadElement(const std::string& name, const nlohmann::json& entry, const Texture& texture, float scale) {
    const auto [x, y, width, height] = entry.at("frame").get<std::array<float, 4>>();
    const auto [offsetX, offsetY] = entry.at("offset").get<std::array<float, 2>>();
    const auto [sourceWidth, sourceHeight] = entry.at("size").get<std::array<float, 2>>();
    const Vec2 texel = 1.0f / texture.size();
    // Flips y, as the results count from the bottom. In a texture 512 high at scale 2, a frame
    // with y 40 and height 60 gives v = 1 - 100 / 512 = 0.805. With offset 6 and a source height
    // of 50 points, it lies at 50 - 66 / 2 = 17 and is 30 high.
    return {
        .name = name,
        .texture = &texture,
        .uvRect = {x * texel.x, 1 - (y + height) * texel.y, width * texel.x, height * texel.y},
        .sourceRect = {offsetX / scale, sourceHeight - (offsetY + height) / scale, width / scale, height / scale},
        .sourceSize = {sourceWidth, sourceHeight},
    };
}

} // namespace

AtlasElement AtlasElement::Whole(std::string name, const Texture& texture, Vec2 size) {
    return {std::move(name), &texture, {0, 0, 1, 1}, {0, 0, size.x, size.y}, size};
}

AtlasManager& AtlasManager::instance() {
    return Singleton<AtlasManager>::Get();
}

// RegisterTexture runs inside the initializer list, so _textures and _elements have to be declared
// before _whiteElement.
AtlasManager::AtlasManager() : _whiteElement(&RegisterTexture("Engine/White", MakeWhiteTexture())) {}

void AtlasManager::LoadAtlas(std::string_view resourcePath) {
    if (_textures.contains(resourcePath)) {
        return;
    }
    const ResolutionLevel& level = Screen::resolutionLevel();
    const std::string path = std::string(resourcePath) + level.resourceSuffix;
    const auto table = nlohmann::json::parse(Assets::RequireText(path));
    const std::filesystem::path folder = Assets::folder() / std::filesystem::path(path).parent_path();
    std::vector<Texture::Band> bands;
    for (const auto& band : table.at("bands")) {
        bands.push_back({folder / band.at("file").get<std::string>(), band.at("top")});
    }
    const auto texture = std::make_shared<Texture>(std::move(bands), table.at("width"), table.at("height"));
    if (_decodingAhead) {
        texture->DecodeAhead();
    }

    _textures.emplace(resourcePath, texture);
    for (const auto& [name, entry] : table.at("elements").items()) {
        // emplace keeps what is there: when two atlases share an element name, the one loaded
        // first wins.
        _elements.emplace(name, ReadElement(name, entry, *texture, level.resourceScale));
    }
}

const AtlasElement& AtlasManager::RegisterTexture(const std::string& name, std::shared_ptr<const Texture> texture) {
    // A name already taken keeps its first texture, and the new one is not used.
    const Texture& kept = *_textures.emplace(name, std::move(texture)).first->second;
    return _elements.emplace(name, AtlasElement::Whole(name, kept, kept.size())).first->second;
}

// For names that must exist; FindElement is the one that tolerates a missing name.
const AtlasElement& AtlasManager::GetElement(std::string_view name) const {
    if (const AtlasElement* element = FindElement(name)) {
        return *element;
    }
    throw Error(fmt::format("No loaded atlas has the element \"{}\"", name));
}

const AtlasElement* AtlasManager::FindElement(std::string_view name) const {
    const auto found = _elements.find(name);
    return found == _elements.end() ? nullptr : &found->second;
}

const AtlasElement& GetElement(std::string_view name) {
    return AtlasManager::instance().GetElement(name);
}

} // namespace engine

/*
 * Turns the JSON text of one asset into two maps, categories by name and items by id, and looks
 * items up in them. Load walks the categories and hands each of their items to ReadItem, along
 * with the category's place in the map. A JSON error on the way, from bad syntax to a missing key,
 * ends as a StartupError.
 */
#include "platform/audio/audio_catalogue.h"

#include <fmt/core.h>

#include "platform/runtime/assets.h"
#include "platform/runtime/error.h"
#include "platform/storage/json.h"

namespace engine {
namespace {

AudioItem ReadItem(const Json& json, const AudioCategory& category) {
    AudioItem item;
    item.id = json.at("id").get<std::string>();
    item.category = &category;
    // An absent key keeps the struct's default: volume 1, no pitch variation, not streamed.
    item.volume = json.value("volume", item.volume);
    item.pitchVariation = json.value("pitchVariation", item.pitchVariation);
    item.stream = json.value("stream", item.stream);
    for (const Json& clip : json.at("clips")) {
        item.clips.push_back(Assets::folder() / "Audio" / (clip.get<std::string>() + ".ogg"));
    }
    return item;
}

} // namespace

AudioCatalogue AudioCatalogue::Load() {
    const std::string text = Assets::RequireText("Audio/items");
    try {
        const Json json = Json::parse(text);
        AudioCatalogue catalogue;
        for (const Json& entry : json.at("categories")) {
            // Items keep the address of this entry. Map nodes stay put while others are added, and
            // a name that comes twice reuses its entry.
            const AudioCategory& category = catalogue.categories[entry.at("name").get<std::string>()];
            for (const Json& itemEntry : entry.at("items")) {
                const AudioItem item = ReadItem(itemEntry, category);
                // The first item with an id wins; emplace drops later ones.
                catalogue.items.emplace(item.id, item);
            }
        }
        return catalogue;
    } catch (const Json::exception& error) {
        throw StartupError(
            fmt::format("The asset Audio/items is damaged ({}); build or install the game again.", error.what()));
    }
}

AudioItem* AudioCatalogue::FindItem(std::string_view id) {
    const auto entry = items.find(id);
    return entry == items.end() ? nullptr : &entry->second;
}

const AudioItem* AudioCatalogue::FindItem(std::string_view id) const {
    const auto entry = items.find(id);
    return entry == items.end() ? nullptr : &entry->second;
}

} // namespace engine

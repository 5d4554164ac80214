#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioCategory {
    float volume = 1;
};

struct AudioItem {
    std::string id;
    const AudioCategory* category = nullptr;
    std::vector<std::filesystem::path> clips;
    float volume = 1;
    float pitchVariation = 0; // semitones either way
    bool stream = false;
    int timesPlayed = 0;
};

/// The audio items and their volume categories. Pointers to either stay valid for as long as the catalogue lives.
struct AudioCatalogue {
    /// Reads the asset "Audio/items.json". Throws `StartupError` when it is missing or damaged.
    static AudioCatalogue Load();

    /// Null when there is none.
    AudioItem* FindItem(std::string_view id);
    const AudioItem* FindItem(std::string_view id) const;

    std::map<std::string, AudioCategory, std::less<>> categories;
    std::map<std::string, AudioItem, std::less<>> items;
};

} // namespace engine

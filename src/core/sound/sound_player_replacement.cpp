/*
 * Swaps audio clips for files from a folder while the game runs, choosing each clip by the file's
 * name. ReloadSounds lists the files and starts one loadFile task for each; in the next frame the
 * task splits the name into an item id and a clip number, looks the item up and puts the file in
 * place. A name that matches nothing ends in a log line.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/sound/sound_player.h"
#include "core/utility/parse_number.h"
#include "platform/audio/audio.h"
#include "platform/runtime/log.h"

namespace gulpo {

namespace {

constexpr std::array<std::string_view, 2> FILE_TYPES{"ogg", "wav"};

struct ClipName {
    std::string itemId;
    std::optional<int> index;
};

ClipName ParseClipName(const std::string& name) {
    const std::size_t lastCut = name.rfind('_');
    if (lastCut == std::string::npos) {
        return {name, std::nullopt};
    }
    const std::string head = name.substr(0, lastCut);
    const std::optional<int> index = ParseInt(name.substr(lastCut + 1));

    const std::size_t middleCut = head.rfind('_');
    if (middleCut == std::string::npos) {
        // With a single underscore, the last part counts as a clip number only if it parses as
        // one; otherwise it belongs to the id, as in "Dialog_Open".
        return {index ? head : name, index};
    }
    // Keeps the last two parts of the head. For "A_B_C_2" the head is "A_B_C" and the cut before
    // "B" is at 1, which gives "B_C" and 2. For "Dialog_Open_1" there is no such cut, so npos + 1
    // wraps to 0 and the whole head stays.
    return {head.substr(head.substr(0, middleCut).rfind('_') + 1), index};
}

void ReplaceClip(const std::string& itemId, int index, const std::filesystem::path& file) {
    engine::Audio& audio = engine::Audio::instance();
    if (index < 0 || index >= audio.ClipCount(itemId)) {
        engine::Log("Can't find sub item: {}", index);
    } else if (audio.ReplaceClip(itemId, index, file)) {
        engine::Log("Replacement succesful!");
    } else {
        engine::LogWarning("Can't read sound file: {}", file.string());
    }
}

void ReplaceNamedClip(const std::filesystem::path& file) {
    const ClipName name = ParseClipName(file.stem().string());
    const int index = name.index.value_or(0);
    const std::string numberedId = name.itemId + "_" + std::to_string(index);
    engine::Log("Replacing audio item: {}", name.index ? numberedId : name.itemId);

    const engine::Audio& audio = engine::Audio::instance();
    // An item whose own id ends in a number is the second guess: "Nomf_1" means clip 1 of "Nomf"
    // or, if there is no such item, clip 0 of "Nomf_1".
    if (audio.ClipCount(name.itemId) > 0) {
        ReplaceClip(name.itemId, index, file);
    } else if (audio.ClipCount(numberedId) > 0) {
        ReplaceClip(numberedId, 0, file);
    } else {
        engine::Log("Can't find audio item: {}", name.itemId);
    }
}

} // namespace

void SoundPlayer::ReloadSounds(const std::filesystem::path& absolutePath) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::absolute(absolutePath))) {
        if (entry.is_regular_file() && ValidFileType(entry.path().string())) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        engine::Log("Start loading {}", file.string());
        engine::StartTask(loadFile(file));
    }
}

// Takes the path by value because the coroutine goes on in the next frame, when the list in
// ReloadSounds is gone.
engine::Task SoundPlayer::loadFile(std::filesystem::path path) {
    co_await engine::NextFrame{};
    ReplaceNamedClip(path);
}

bool SoundPlayer::ValidFileType(std::string_view filename) {
    const auto contains = [filename](std::string_view part) { return filename.find(part) != std::string_view::npos; };
    // "Hit.ogg.meta" contains "ogg" too, so the ".meta" test has to rule it out.
    return !contains(".meta") && std::ranges::any_of(FILE_TYPES, contains);
}

bool SoundPlayer::IsInt(std::string_view str) {
    return ParseInt(str).has_value();
}

} // namespace gulpo

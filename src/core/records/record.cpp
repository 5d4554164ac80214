/*
 * Loads the envelope stored under a key, decodes it and walks a record through the JSON, turning
 * any `std::exception` on the way into a logged false.
 */
#include "core/records/record.h"

#include "platform/runtime/log.h"

namespace gulpo::detail {

bool ReadSavedJson(std::string_view key, const RecordWalk& walk) {
    const std::optional<SavedData> saved = SavedData::Load(key);
    if (!saved) {
        return false;
    }
    try {
        ReadJson(saved->decryptedData(), walk);
        return true;
    } catch (const std::exception& error) {
        engine::LogError("Exception: {} (in the record \"{}\")", error.what(), key);
        return false;
    }
}

} // namespace gulpo::detail

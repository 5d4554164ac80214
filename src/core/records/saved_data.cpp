/*
 * Wraps a record's JSON in an envelope of encoded data and a check, and keeps it in the
 * preferences under a key. The envelope is itself a record, so `ToJson` and `FromJson` handle it
 * through `Describe`. Loading hands it out only if the check computed from the data equals the
 * stored one.
 */
#include "core/records/saved_data.h"

#include "core/records/obfuscate_helpers.h"
#include "core/records/record.h"
#include "platform/runtime/log.h"
#include "platform/storage/prefs.h"

namespace gulpo {

void SavedData::Save(std::string_view json, std::string_view key) {
    SavedData(json).Save(key);
}

std::optional<SavedData> SavedData::Load(std::string_view key) {
    const engine::Prefs& prefs = engine::Prefs::instance();
    if (!prefs.HasKey(key)) {
        return std::nullopt;
    }
    try {
        auto saved = FromJson<SavedData>(prefs.GetString(key));
        return saved.isValid() ? std::optional(std::move(saved)) : std::nullopt;
    } catch (const RecordError& error) {
        engine::LogError("The saved data of \"{}\" cannot be read: {}", key, error.what());
        return std::nullopt;
    }
}

// The check is made from `_data`, so `_data` must stay declared before `_check`: members are
// initialized in the order of declaration.
SavedData::SavedData(std::string_view json)
    : _data(ObfuscateHelpers::Encode(json)), _check(ObfuscateHelpers::CreateCheck(_data)) {}

void SavedData::Save(std::string_view key) const {
    engine::Prefs& prefs = engine::Prefs::instance();
    prefs.SetString(key, ToJson(*this));
    prefs.Save();
}

std::string SavedData::decryptedData() const {
    return ObfuscateHelpers::Decode(_data);
}

bool SavedData::isValid() const {
    return ObfuscateHelpers::CreateCheck(_data) == _check;
}

void SavedData::Describe(RecordFields& fields) {
    fields.Computed("decryptedData", decryptedData());
    fields.Field("data", _data);
    fields.Field("check", _check);
    // Reading drops the stored value, so `Load` calls `isValid` itself.
    fields.Computed("isValid", isValid());
}

} // namespace gulpo

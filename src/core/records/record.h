#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/record_fields.h"
#include "core/records/saved_data.h"

/// Saved records. A record lists its fields once, in the order of its JSON keys, and that list both writes and reads
/// it. Its header only needs `class RecordFields;`:
///
///     void Album::Describe(RecordFields& fields) {
///         fields.Field("title", title);                        // missing from the text: keeps its default
///         fields.Field("mode", mode, GameModes::Normal, GameModes::Challenge); // with its valid range
///         fields.Count("views", views);                        // never negative, never about to overflow
///         fields.Field("photos", photos);                      // a list of records that have their own `Describe`
///         fields.Computed("photoCount", photoCount());         // written, never read
///         fields.Require(!title.empty(), "an album has a title");
///     }
///
///     SaveRecord("Album", album);
///     album = LoadRecord<Album>("Album").value_or(Album());
///
/// A record can be anything that a field can be, so also a bare `std::vector<Photo>`.

namespace gulpo {

namespace detail {

using RecordWalk = std::function<void(RecordFields&)>;

std::string WriteJson(const RecordWalk& walk);
void ReadJson(std::string_view json, const RecordWalk& walk);
bool ReadSavedJson(std::string_view key, const RecordWalk& walk);

} // namespace detail

/// JSON without indentation, floats in their shortest form.
template <class T>
std::string ToJson(const T& record) {
    // Reading needs the list of fields to be mutable; writing leaves them alone.
    return detail::WriteJson([&](RecordFields& fields) { fields.Value(const_cast<T&>(record)); });
}

/// Throws `RecordError` for malformed text, a wrong shape or a failed requirement. Unknown keys are ignored.
template <class T>
T FromJson(std::string_view json) {
    T record{};
    detail::ReadJson(json, [&](RecordFields& fields) { fields.Value(record); });
    return record;
}

/// Stores the record and flushes the store.
template <class T>
void SaveRecord(std::string_view key, const T& record) {
    SavedData::Save(ToJson(record), key);
}

/// Nothing when the record is missing, was tampered with or cannot be parsed. A parse failure is logged as
/// "Exception: " and its description. `validate` is for rules about a whole list, and fails by throwing `RecordError`.
template <class T>
std::optional<T> LoadRecord(std::string_view key, const std::function<void(const T&)>& validate = nullptr) {
    T record{};
    const bool loaded = detail::ReadSavedJson(key, [&](RecordFields& fields) {
        fields.Value(record);
        if (validate) {
            validate(record);
        }
    });
    return loaded ? std::optional<T>(std::move(record)) : std::nullopt;
}

} // namespace gulpo

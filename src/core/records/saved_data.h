#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gulpo {

class RecordFields;

/// The envelope in which a record's JSON text lies in the key-value store. It keeps casual hands off the scores; it is
/// no secret. Records use it through `SaveRecord` and `LoadRecord`.
class SavedData {
public:
    /// Wraps a JSON text, stores it and flushes the store.
    static void Save(std::string_view json, std::string_view key);

    /// Nothing when the key is missing, its check fails or it cannot be read. Only the last is logged.
    static std::optional<SavedData> Load(std::string_view key);

    SavedData() = default;
    explicit SavedData(std::string_view json);

    void Save(std::string_view key) const;

    /// The record's JSON text.
    std::string decryptedData() const;

    /// The same in Base64, and the integrity check of that.
    const std::string& data() const { return _data; }
    const std::string& check() const { return _check; }
    void SetData(std::string data) { _data = std::move(data); }
    void SetCheck(std::string check) { _check = std::move(check); }

    bool isValid() const;

    void Describe(RecordFields& fields);

private:
    std::string _data;
    std::string _check;
};

} // namespace gulpo

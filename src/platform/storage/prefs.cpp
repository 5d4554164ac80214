/*
 * Loads the whole table into a map once, and answers reads from there. Setting or deleting changes
 * the map and notes the key; `Save` then writes the noted keys in one transaction, and the
 * destructor saves what is left. Keys stay noted until a commit succeeds, so a failed save loses
 * nothing while the process lives.
 */
#include "platform/storage/prefs.h"

#include <algorithm>

#include "platform/runtime/log.h"
#include "platform/runtime/process_state.h"
#include "platform/storage/database.h"

namespace engine {
namespace {

// The second statement returns no rows, but fails when an existing table lacks one of the columns,
// so that such a file counts as damaged. `value` has no declared type, so integers and texts come
// back as they were stored.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
                               "SELECT key, value FROM prefs LIMIT 0;";

} // namespace

Prefs& Prefs::instance() {
    return Singleton<Prefs>::Get();
}

// With only a copy in memory the flag starts out set, so `Save` does not warn.
Prefs::Prefs(const std::filesystem::path& dataFolder)
    : _database(std::make_unique<Database>(dataFolder / FILE_NAME, SCHEMA)), _lastSaveFailed(!_database->isOnDisk()) {
    // A failed query leaves the store empty instead of stopping the start.
    for (const auto& row : _database->Query("SELECT key, value FROM prefs").value_or(std::vector<Database::Row>{})) {
        Value& value = _values[CellAs<std::string>(row[0])];
        if (const auto* integer = std::get_if<std::int64_t>(&row[1])) {
            value = static_cast<int>(*integer);
        } else {
            value = CellAs<std::string>(row[1]);
        }
    }
}

Prefs::~Prefs() {
    Save();
}

bool Prefs::HasKey(std::string_view key) const {
    return _values.contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const auto entry = _values.find(key);
    const int* value = entry == _values.end() ? nullptr : std::get_if<int>(&entry->second);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    const std::string* value = entry == _values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Prefs::DeleteKey(std::string_view key) {
    if (const auto entry = _values.find(key); entry != _values.end()) {
        // A noted key that is missing from the map is what tells `WriteChanges` to delete the row.
        _changedKeys.emplace(key);
        _values.erase(entry);
    }
}

bool Prefs::Save() {
    if (_changedKeys.empty()) {
        return true;
    }
    if (_database->isOnDisk() && WriteChanges()) {
        _changedKeys.clear();
        _lastSaveFailed = false;
        return true;
    }
    // Only the first of a run of failures is logged. The message is read before the rollback,
    // which may replace it.
    if (!_lastSaveFailed) {
        LogWarning("Cannot save ({}); free some space on the disk, and the next save will catch up.",
                   _database->lastError());
    }
    _lastSaveFailed = true;
    _database->Execute("ROLLBACK"); // after some failures SQLite has done that already
    return false;
}

void Prefs::Set(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // Setting an equal value costs no write. The type counts too, so the integer 1 and the text
    // "1" differ.
    if (entry == _values.end() || entry->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _changedKeys.emplace(key);
    }
}

bool Prefs::WriteChanges() {
    // Looks the value up at the time of saving, so a key that was set several times is written
    // once, with its latest value.
    const auto write = [this](const std::string& key) {
        const auto entry = _values.find(key);
        if (entry == _values.end()) {
            return _database->Execute("DELETE FROM prefs WHERE key = ?", {key});
        }
        const auto* text = std::get_if<std::string>(&entry->second);
        const Database::Parameter value = text ? Database::Parameter(*text) : Database::Parameter(GetInt(key));
        return _database->Execute("INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)", {key, value});
    };
    // Stops at the first failure, so the commit is reached only when every key was written; `Save`
    // rolls back the rest.
    return _database->Execute("BEGIN") && std::ranges::all_of(_changedKeys, write) && _database->Execute("COMMIT");
}

} // namespace engine

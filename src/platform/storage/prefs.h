#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Database;

/// The persistent key-value store of integers and strings. Reads and writes touch only memory; `Save` goes to disk.
class Prefs {
public:
    static constexpr std::string_view FILE_NAME = "prefs.sqlite";

    static Prefs& instance();

    /// Opens the store of that data folder, making both if need be. Throws `StartupError` while another copy of the
    /// game has it open. A damaged store is set aside, and one that cannot be written still works until the game ends.
    explicit Prefs(const std::filesystem::path& dataFolder);
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    /// Saves.
    ~Prefs();

    bool HasKey(std::string_view key) const;

    /// A key that is missing, or holds the other type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Writes all changes or none. Once it has returned true they outlive the process, however that ends. After a
    /// failure, which is logged, the next call tries them again.
    bool Save();

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    bool WriteChanges();

    std::unique_ptr<Database> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _changedKeys;
    bool _lastSaveFailed = false;
};

} // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

/// An SQLite file that this process has to itself. Whatever state the disk is in, there is a database to work with.
class Database {
public:
    using Parameter = std::variant<std::int64_t, double, std::string_view>;
    using Cell = std::variant<std::int64_t, double, std::string>;
    using Row = std::vector<Cell>;

    /// Opens or makes the file and runs `schema` on it; a file that the schema fails on counts as damaged.
    /// - Open in another process: throws `StartupError`.
    /// - Damaged: it is renamed, and a new one takes its place.
    /// - Not writable: a copy in memory stands in for it.
    Database(const std::filesystem::path& file, const char* schema);

    /// False when this is only the copy in memory.
    bool isOnDisk() const { return _isOnDisk; }

    /// Each runs one statement; after a failure `lastError` says why.
    bool Execute(const char* sql, std::initializer_list<Parameter> parameters = {});
    std::optional<std::vector<Row>> Query(const char* sql, std::initializer_list<Parameter> parameters = {});

    const std::string& lastError() const { return _lastError; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    enum class OpenResult { Opened, InUse, Damaged, Unwritable };

    static Connection Connect(const std::string& name, int flags);

    OpenResult OpenFile(const char* schema);
    int CheckIntegrity();
    bool SetAside() const;
    void OpenCopyInMemory(const char* schema);

    std::filesystem::path _file;
    Connection _connection;
    std::string _lastError;
    bool _isOnDisk = true;
};

/// A cell's value, or zero or the empty text when it holds another type.
template <class T>
T CellAs(const Database::Cell& cell) {
    const T* value = std::get_if<T>(&cell);
    return value ? *value : T{};
}

} // namespace engine

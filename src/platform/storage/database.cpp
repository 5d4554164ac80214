/*
 * Opens an SQLite file and runs statements on it. The constructor tries the file, moves it aside
 * and tries again if it is damaged, throws if another process holds it, and in the remaining cases
 * works on a copy in memory. Statements that fail return no value and leave their message in
 * `_lastError`.
 */
#include "platform/storage/database.h"

#include <sqlite3.h>

#include "platform/runtime/error.h"
#include "platform/runtime/log.h"
#include "platform/storage/file_url.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The lock must come before the journal mode: only then is a second process turned away at its first statement.
// A commit is in the write-ahead log when it returns, so it survives the process without waiting for the disk.
constexpr const char* TAKE_FILE = "PRAGMA locking_mode = EXCLUSIVE;"
                                  "PRAGMA journal_mode = WAL;"
                                  "PRAGMA synchronous = NORMAL;"
                                  "BEGIN IMMEDIATE; COMMIT;";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// `concat` appends without a path separator, which gives the name SQLite uses for the log: `a.db`
// becomes `a.db-wal`.
fs::path LogOf(fs::path file) {
    return file.concat("-wal");
}

int RunScript(sqlite3* connection, const char* script) {
    return sqlite3_exec(connection, script, nullptr, nullptr, nullptr);
}

/// Closing folds the write-ahead log into the file and deletes it, unless this has been called.
void LeaveUntouchedOnClose(sqlite3* connection) {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Indexes start at 1. Text is bound without a copy, so the caller's characters must last until the
// statement is finalized, which happens before `Query` returns.
void Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* integer = std::get_if<std::int64_t>(&parameter)) {
        sqlite3_bind_int64(statement, index, *integer);
    } else if (const auto* real = std::get_if<double>(&parameter)) {
        sqlite3_bind_double(statement, index, *real);
    } else {
        const auto text = std::get<std::string_view>(parameter);
        // An empty view may have a null pointer, which SQLite would bind as NULL instead of as
        // empty text.
        sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
    }
}

Database::Cell ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        // Text is read here as well as blobs. NULL gives a null pointer and becomes an empty
        // string, so callers cannot tell the two apart.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
    }
}

} // namespace

// `sqlite3_close` refuses while a statement is open, so each must be finalized before its
// connection goes.
void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(const fs::path& file, const char* schema) {
    std::error_code ignored;
    _file = fs::absolute(file, ignored);
    // Errors can be ignored here because a missing folder makes opening the file fail next.
    fs::create_directories(_file.parent_path(), ignored);

    OpenResult result = OpenFile(schema);
    // With the damaged file out of the way, the second attempt creates a new one. If it cannot be
    // moved, the result stays `Damaged` and leads to the copy in memory.
    if (result == OpenResult::Damaged && SetAside()) {
        result = OpenFile(schema);
    }
    if (result == OpenResult::InUse) {
        throw StartupError(fmt::format("Another copy of the game is using {}; close it, or choose another --data-dir.",
                                       _file.parent_path().string()));
    }
    if (result != OpenResult::Opened) {
        LogWarning("Cannot write {} ({}), so nothing new will be kept; free some space or check the permissions.",
                   _file.string(), _lastError);
        OpenCopyInMemory(schema);
    }
}

bool Database::Execute(const char* sql, std::initializer_list<Parameter> parameters) {
    return Query(sql, parameters).has_value();
}

// Runs a statement to its end and collects the rows. Only the first statement in `sql` is
// executed, and an error halfway discards the rows already read.
std::optional<std::vector<Database::Row>> Database::Query(const char* sql,
                                                          std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr);
    // Owned at once, so that it is finalized on either return; after a failed prepare it is null,
    // and finalizing null does nothing.
    const Statement statement(prepared, sqlite3_finalize);

    std::vector<Row> rows;
    if (status == SQLITE_OK) {
        int index = 0;
        for (const Parameter& parameter : parameters) {
            Bind(prepared, ++index, parameter);
        }
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
                row.push_back(ReadCell(prepared, column));
            }
        }
    }
    if (status != SQLITE_DONE) {
        _lastError = sqlite3_errmsg(_connection.get());
        return std::nullopt;
    }
    return rows;
}

Database::Connection Database::Connect(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite can hand out a connection even when opening fails, so it is owned before the status
    // is examined and closed in either case.
    Connection connection(opened);
    return status == SQLITE_OK ? std::move(connection) : nullptr;
}

// Each step runs only if the ones before it succeeded, so `status` keeps the first failure, and
// that decides what the constructor does next.
Database::OpenResult Database::OpenFile(const char* schema) {
    _connection = Connect(_file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int status = _connection ? RunScript(_connection.get(), TAKE_FILE) : SQLITE_CANTOPEN;
    if (status == SQLITE_OK) {
        status = CheckIntegrity();
    }
    if (status == SQLITE_OK) {
        status = RunScript(_connection.get(), schema);
    }
    // SQLite may open a write-protected file for reading only although writing was requested, and
    // report success, so this has to be asked separately.
    if (status == SQLITE_OK && sqlite3_db_readonly(_connection.get(), "main") != 0) {
        status = SQLITE_READONLY;
    }
    if (status == SQLITE_OK) {
        return OpenResult::Opened;
    }

    // Looks up the text by code alone, so it also works when there is no connection.
    _lastError = sqlite3_errstr(status);
    if (_connection) {
        // Must precede the close: the log may hold commits that the file lacks, and folding them
        // in would alter a file that is about to be set aside or copied.
        LeaveUntouchedOnClose(_connection.get());
        _connection.reset();
    }
    if (status == SQLITE_BUSY) {
        return OpenResult::InUse;
    }
    // `SQLITE_ERROR` is the general code for SQL that fails, such as a schema script that clashes
    // with the tables in the file, so such a file is set aside too.
    const bool isDamaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    return isDamaged ? OpenResult::Damaged : OpenResult::Unwritable;
}

// A sound database answers with the single row `ok`. If the check itself cannot run, the
// connection's own code is returned, so a busy file is not mistaken for a damaged one.
int Database::CheckIntegrity() {
    const auto findings = Query("PRAGMA integrity_check(1)");
    if (!findings) {
        return sqlite3_errcode(_connection.get());
    }
    return *findings == std::vector<Row>{{"ok"}} ? SQLITE_OK : SQLITE_CORRUPT;
}

bool Database::SetAside() const {
    std::error_code error;
    fs::path aside;
    // Counts up to the first free name: if `.damaged-1` exists, the file becomes `.damaged-2`.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    fs::rename(_file, aside, error);
    if (error) {
        return false;
    }
    // The log moves along under the matching name, so it stays with its database and the new file
    // does not meet an old log. There may be none, so a failure is not reported.
    fs::rename(LogOf(_file), LogOf(aside), error);
    LogWarning("{} is damaged, so the game starts afresh; the old file is kept as {}.", _file.string(),
               aside.filename().string());
    return true;
}

void Database::OpenCopyInMemory(const char* schema) {
    _isOnDisk = false;
    _connection = Connect(":memory:", SQLITE_OPEN_READWRITE);

    // Reading must create no file. An immutable database needs none but ignores the write-ahead log, so where a killed
    // game has left one, it is read without locks and indexed in memory.
    std::error_code ignored;
    const char* options = fs::exists(LogOf(_file), ignored) ? "?vfs=unix-none" : "?immutable=1";
    if (const Connection source = Connect(FileUrl(_file) + options, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {
        LeaveUntouchedOnClose(source.get());
        // Has to come before the first read, since SQLite decides then whether the log's index
        // goes into a shared file or into memory.
        RunScript(source.get(), "PRAGMA locking_mode = EXCLUSIVE");
        if (sqlite3_backup* backup = sqlite3_backup_init(_connection.get(), "main", source.get(), "main")) {
            // A step of -1 copies all pages at once. Its result is not read, because the outcome
            // is checked below.
            sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
    }

    // If nothing was copied, the database is still empty and the schema fills it. A copy that is
    // faulty or does not accept the schema is replaced by an empty database.
    if (CheckIntegrity() != SQLITE_OK || RunScript(_connection.get(), schema) != SQLITE_OK) {
        _connection = Connect(":memory:", SQLITE_OPEN_READWRITE);
        RunScript(_connection.get(), schema);
    }
}

} // namespace engine

#include "engine/storage/settings_file.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <optional>

namespace {

/// The write-ahead log is copied into the file after this many pages, and then begins again at its start.
constexpr int kCheckpointPages = 8;
/// What the write-ahead log keeps of its size when it begins again: twice what it holds between checkpoints, so
/// that it is not cut and grown again each time, and the saved game's files stay a few tens of KB however long the
/// game is played.
constexpr int kWriteAheadLogBytes = 2 * kCheckpointPages * 4096;

/// A URI for reading a file whose folder cannot hold SQLite's lock files.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
        uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
    }
    return uri + "?immutable=1";
}

}  // namespace

class SettingsFile::Statement {
public:
    Statement(const SettingsFile& file, const char* sql) : _file(file) {
        file.Check(sqlite3_prepare_v2(file._database, sql, -1, &_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// True when it gave a row.
    bool Step() {
        const int status = sqlite3_step(_statement);
        _file.Check(status);
        if (status != SQLITE_ROW) sqlite3_reset(_statement);
        return status == SQLITE_ROW;
    }

    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(_statement, index, value); }
    void Bind(int index, double value) { sqlite3_bind_double(_statement, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    /// Nothing for a kind that settings never hold.
    std::optional<Value> Column(int column) {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(_statement, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(_statement, column);
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    const SettingsFile& _file;
    sqlite3_stmt* _statement = nullptr;
};

SettingsFile::SettingsFile(const std::filesystem::path& path, Access access) {
    try {
        if (access == Access::ReadOnly) {
            const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            Check(sqlite3_open_v2(ImmutableUri(path).c_str(), &_database, flags, nullptr));
            return;
        }
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        Check(sqlite3_open_v2(std::filesystem::absolute(path).c_str(), &_database, flags, nullptr));
        if (sqlite3_db_readonly(_database, "main")) throw Failure("the file is read-only", false);
        // One game keeps the folder to itself, so the log's index can stay in memory rather than in a -shm file.
        Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        Execute(fmt::format("PRAGMA wal_autocheckpoint={}; PRAGMA journal_size_limit={}", kCheckpointPages,
                            kWriteAheadLogBytes)
                    .c_str());
        // A log that an earlier run left long is emptied into the file at once; with no room for that, later.
        sqlite3_exec(_database, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    } catch (...) {
        sqlite3_close(_database);
        throw;
    }
}

SettingsFile::~SettingsFile() {
    sqlite3_close(_database);
}

SettingsFile::Values SettingsFile::Read() {
    Statement check(*this, "PRAGMA quick_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw Failure("the file is damaged", true);

    Values values;
    Statement rows(*this, "SELECT key, value FROM settings");
    while (rows.Step()) {
        if (std::optional<Value> value = rows.Column(1)) values[rows.Text(0)] = std::move(*value);
    }
    return values;
}

void SettingsFile::Write(const Values& values, const std::set<std::string>& changed) {
    Statement store(*this, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : changed) {
            store.Bind(1, key);
            std::visit([&](const auto& value) { store.Bind(2, value); }, values.at(key));
            store.Step();
        }
        Execute("COMMIT");
    } catch (const Failure&) {
        sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsFile::Sync() {
    // Commits only append to the write-ahead log; syncing that file is what makes them last.
    sqlite3_file* log = nullptr;
    Check(sqlite3_file_control(_database, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log));
    if (log && log->pMethods) Check(log->pMethods->xSync(log, SQLITE_SYNC_NORMAL));
}

void SettingsFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database, sql, nullptr, nullptr, nullptr));
}

void SettingsFile::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the table has another shape.
    throw Failure(sqlite3_errstr(status),
                  status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR);
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

/// The SQLite file behind `Settings`. Private to the engine.
class SettingsFile {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value>;

    struct Failure : std::runtime_error {
        Failure(const std::string& what, bool damaged) : std::runtime_error(what), damaged(damaged) {}
        /// The file's content is at fault, not the folder or the disk.
        bool damaged;
    };

    enum class Access { ReadWrite, ReadOnly };

    /// Opens the file, or creates it when writing. Every operation throws `Failure`.
    SettingsFile(const std::filesystem::path& path, Access access);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    Values Read();
    /// Stores the `changed` keys, all or none; a key that `values` lacks is deleted.
    void Write(const Values& values, const std::set<std::string>& changed);
    /// Makes sure that everything written is on the disk.
    void Sync();

private:
    class Statement;

    void Execute(const char* sql);
    void Check(int status) const;

    sqlite3* _database = nullptr;
};

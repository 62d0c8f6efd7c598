#include "engine/storage/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/settings_file.h"
#include "engine/time/clock.h"

namespace Settings {
namespace {

namespace fs = std::filesystem;

constexpr double kRetrySeconds = 1;

/// Keeps a second game out of a folder. The system lets go of it however the process ends.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        close(_descriptor);
        throw FatalError("another game is already running on " + folder.string());
    }
    ~FolderLock() {
        if (_descriptor >= 0) close(_descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

struct State {
    std::optional<FolderLock> lock;
    std::filesystem::path folder;
    /// Empty while nothing can be saved; opened again at each try.
    std::optional<SettingsFile> file;
    SettingsFile::Values values;
    std::set<std::string> changed;
    bool syncWanted = false;
    bool failing = false;
    double retryTime = 0;
};

State& Get() {
    return PerRun<State>();
}

template <class T>
const T* Find(const std::string& key) {
    const auto entry = Get().values.find(key);
    return entry == Get().values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(const std::string& key, SettingsFile::Value value) {
    const auto [entry, isNew] = Get().values.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    Get().changed.insert(key);
}

void Load(const fs::path& path, SettingsFile::Access access) {
    State& state = Get();
    try {
        state.values = state.file.emplace(path, access).Read();
    } catch (const SettingsFile::Failure&) {
        state.file.reset();
        throw;
    }
}

void MoveAside(const fs::path& path) {
    std::string aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged{}", path.string(), number);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
    }
    Log::TellPlayer("the saved game could not be read; it is kept as " + aside);
}

void LoadOrStartAfresh(const fs::path& path) {
    try {
        Load(path, SettingsFile::Access::ReadWrite);
    } catch (const SettingsFile::Failure& failure) {
        if (!failure.damaged) throw;
        MoveAside(path);
        Load(path, SettingsFile::Access::ReadWrite);
    }
}

/// Why the settings cannot be written, naming what is at fault: the folder, the file, or what the store said.
std::string WhyNotWritable(const fs::path& path, const std::string& storeSays) {
    std::error_code error;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path beside = path.string() + suffix;
        if (fs::exists(fs::symlink_status(beside, error)) && !fs::is_regular_file(beside, error)) {
            return beside.string() + " is not a file";
        }
    }
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) return path.string() + " is not a file";
    if (access(path.parent_path().c_str(), W_OK) != 0) return "cannot write to " + path.parent_path().string();
    if (fs::exists(status) && access(path.c_str(), W_OK) != 0) return "cannot write to " + path.string();
    return fmt::format("cannot save to {}: {}", path.string(), storeSays);
}

/// Goes on from what can be read; the writes wait for the file to open, as they wait for room on a full disk.
void LoadWithoutSaving(const fs::path& path, const std::string& storeSays) {
    Log::TellPlayer(WhyNotWritable(path, storeSays) + "; saving will be tried again");
    try {
        Load(path, SettingsFile::Access::ReadOnly);
    } catch (const SettingsFile::Failure& failure) {
        Log::Info("No saved game to go on from: {}", failure.what());
    }
    State& state = Get();
    state.file.reset();
    state.failing = true;
    state.retryTime = Clock::RealTime() + kRetrySeconds;
}

/// The file could not be opened for writing at the start. The keys set since are written once it opens; the others
/// are already in it, and may be newer there than what could be read.
bool Reopen() {
    State& state = Get();
    try {
        state.file.emplace(state.folder / "settings.db", SettingsFile::Access::ReadWrite);
    } catch (const SettingsFile::Failure&) {
        state.file.reset();
        return false;
    }
    return true;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    const auto* value = Find<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const auto* value = Find<double>(key);
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : fallback;
}

bool HasKey(const std::string& key) {
    return Get().values.contains(key);
}

void SetInt(const std::string& key, int value) {
    Set(key, std::int64_t{value});
}

void SetFloat(const std::string& key, float value) {
    Set(key, double{value});
}

void SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void Flush() {
    Get().syncWanted = true;
    Get().retryTime = 0;
}

void Open(const fs::path& folder) {
    Get().lock.emplace(folder);
    Get().folder = folder;
    const fs::path path = folder / "settings.db";
    try {
        LoadOrStartAfresh(path);
    } catch (const std::runtime_error& error) {
        LoadWithoutSaving(path, error.what());
    }
}

void Commit() {
    State& state = Get();
    if (state.folder.empty() || Clock::RealTime() < state.retryTime) return;
    if (!state.file && !Reopen()) {
        state.retryTime = Clock::RealTime() + kRetrySeconds;
        return;
    }
    try {
        if (!state.changed.empty()) state.file->Write(state.values, state.changed);
        state.changed.clear();
        if (state.syncWanted) state.file->Sync();
        state.syncWanted = false;
    } catch (const SettingsFile::Failure& failure) {
        // The log may sit on the same full disk, so the player hears it too; the writes wait for the next try.
        if (!std::exchange(state.failing, true)) {
            Log::TellPlayer(
                fmt::format("cannot save to {}: {}; saving will be tried again", state.folder.string(), failure.what()),
                Log::Level::Error);
        }
        state.retryTime = Clock::RealTime() + kRetrySeconds;
        return;
    }
    if (std::exchange(state.failing, false)) Log::TellPlayer("saving works again; all progress is saved");
}

}  // namespace Settings

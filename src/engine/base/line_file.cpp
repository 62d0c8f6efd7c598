/*
 * Appends formatted log lines to one size-capped file and keeps its end on a line boundary.
 * Opening measures the file and trims an unfinished tail. From then on `_size` is the length of
 * the whole lines so far, and each write uses it to decide when to begin a new file and where to
 * cut back a line that failed.
 */
#include "engine/base/line_file.h"

#include <fcntl.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::size_t kTailChunkBytes = 4096;

[[noreturn]] void Refuse(const std::string& what, int error) {
    throw spdlog::spdlog_ex(what, error);
}

}  // namespace

LineFile::LineFile(std::filesystem::path path, std::size_t capBytes) : _path(std::move(path)), _capBytes(capBytes) {
    Open();
}

LineFile::~LineFile() {
    Close();
}

void LineFile::Open() {
    std::error_code ignored;
    if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ignored);
    // Not blocking, so that a pipe in the file's place is refused rather than waited on.
    _descriptor = open(_path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (_descriptor < 0) Refuse("cannot open " + _path.string(), errno);
    struct stat status {};
    if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        Close();
        Refuse(_path.string() + " is not a file", 0);
    }
    _size = static_cast<std::size_t>(status.st_size);
    CutUnfinishedLine();
}

void LineFile::Close() {
    if (_descriptor >= 0) close(_descriptor);
    // The -1 makes a second call do nothing and tells `sink_it_` to open the file again.
    _descriptor = -1;
}

/// A game killed in the middle of a line leaves it unfinished; the next line must start on a line of its own.
void LineFile::CutUnfinishedLine() {
    char chunk[kTailChunkBytes];
    std::size_t end = _size;
    // Searches backwards, a chunk at a time, for the last newline and keeps everything up to it:
    // in the 6 bytes of "ab\ncde" it is at 2, so `end` becomes 3. Without a newline anywhere,
    // `end` reaches 0 and the file is emptied.
    for (bool last = true; end > 0; last = false) {
        const std::size_t start = end - std::min(end, kTailChunkBytes);
        const ssize_t read = pread(_descriptor, chunk, end - start, static_cast<off_t>(start));
        if (read != static_cast<ssize_t>(end - start)) Refuse("cannot read " + _path.string(), errno);
        if (last && chunk[end - start - 1] == '\n') return;
        const std::string_view text(chunk, end - start);
        if (const std::size_t lineEnd = text.rfind('\n'); lineEnd != std::string_view::npos) {
            end = start + lineEnd + 1;
            break;
        }
        end = start;
    }
    if (end == _size) return;
    if (ftruncate(_descriptor, static_cast<off_t>(end)) != 0) Refuse("cannot write to " + _path.string(), errno);
    _size = end;
}

void LineFile::BeginNewFile() {
    Close();
    std::error_code error;
    std::filesystem::rename(_path, spdlog::sinks::rotating_file_sink_st::calc_filename(_path.string(), 1), error);
    // Reopened before a rename error is thrown, so that later lines still have a descriptor; only
    // the current line is lost.
    Open();
    if (error) Refuse("cannot make way for a new " + _path.string(), error.value());
}

void LineFile::sink_it_(const spdlog::details::log_msg& message) {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    if (_descriptor < 0) Open();
    // An empty file takes a line of any length, since a new file would give a line longer than the
    // cap no more room.
    if (_size > 0 && _size + line.size() > _capBytes) BeginNewFile();
    for (std::size_t written = 0; written < line.size();) {
        const ssize_t wrote = write(_descriptor, line.data() + written, line.size() - written);
        if (wrote > 0) {
            written += static_cast<std::size_t>(wrote);
            continue;
        }
        if (wrote < 0 && errno == EINTR) continue;
        // A write that returns 0 sets no `errno`, so it is reported as a full disk.
        const int error = wrote < 0 ? errno : ENOSPC;
        // Opened afresh for the next line, which cuts off this one's part if taking it back fails.
        if (written > 0 && ftruncate(_descriptor, static_cast<off_t>(_size)) != 0) Close();
        Refuse("cannot write to " + _path.string(), error);
    }
    _size += line.size();
}

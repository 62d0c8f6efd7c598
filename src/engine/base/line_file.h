#pragma once

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

#include <filesystem>

/// A size-capped file of whole lines, for the log and the journals: a line that the disk has no room for is taken
/// back whole, so that the file never holds part of one. Past its cap the file becomes the one older file kept
/// beside it (`name.1.ext`), and a new one is begun.
class LineFile final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    /// Opens `path` for appending, making its folder, and cuts off a last line that an earlier run left
    /// unfinished. Throws `spdlog::spdlog_ex` saying why it cannot.
    LineFile(std::filesystem::path path, std::size_t capBytes);
    ~LineFile() override;
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

protected:
    /// Throws `spdlog::spdlog_ex` when the line cannot be written whole; the logger hands that to its error handler.
    void sink_it_(const spdlog::details::log_msg& message) override;
    /// Each line goes to the system as it is written.
    void flush_() override {}

private:
    void Open();
    void Close();
    void CutUnfinishedLine();
    void BeginNewFile();

    std::filesystem::path _path;
    std::size_t _capBytes;
    int _descriptor = -1;
    std::size_t _size = 0;
};

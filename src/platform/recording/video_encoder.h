#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/texture.h"

/// Turns pictures into an MP4 file through the `ffmpeg` program, which a thread of its own starts and feeds.
class VideoEncoder {
public:
    static constexpr int kFramesPerSecond = 30;

    /// Where `ffmpeg` is on the search path; empty when it is not.
    static std::filesystem::path FindProgram();

    /// The file appears only once it is whole. Both sides of `size` must be even.
    VideoEncoder(std::filesystem::path program, std::filesystem::path file, glm::ivec2 size);
    /// Finishes the file with what it has been given.
    ~VideoEncoder();

    /// False while the encoder is behind, which bounds the memory that waiting pictures take.
    bool HasRoom() const;
    /// Shows a picture, of any size, for this many frames. It never waits.
    void Add(Bitmap picture, int frames);
    void Finish();
    /// Whether the file was written; nothing while the encoder is still at work.
    std::optional<bool> Outcome() const;
    /// Blocks until it has room or, after `Finish`, an outcome.
    void CatchUp();

private:
    struct Shot {
        Bitmap picture;
        int frames;
    };

    void Run();
    bool Encode(const std::filesystem::path& output);
    bool Feed(int socket);
    std::optional<Shot> NextShot();

    const std::filesystem::path _program;
    const std::filesystem::path _file;
    const glm::ivec2 _size;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Shot> _waiting;
    bool _finishing = false;
    std::optional<bool> _outcome;
    std::thread _thread;
};

/*
 * Runs `ffmpeg` on a worker thread and feeds it raw pictures from a queue. The game thread calls
 * `Add` and `Finish`; the worker goes from `Run` through `Encode` and `Feed` to `NextShot`, which
 * sleeps until there is a picture or the end. The queue, the finishing flag and the outcome are
 * shared under `_mutex`, and `_changed` announces each change to them. The outcome is set last,
 * once the file has its final name or has failed.
 */
#include "platform/recording/video_encoder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <span>
#include <sstream>

namespace {

// A 1080 x 1920 picture of four bytes a pixel takes about 8.3 MB, so four hold about 33 MB. `Add`
// does not check this limit: its caller asks `HasRoom` first.
constexpr std::size_t kMostWaitingPictures = 4;
/// An encoder that takes nothing for this long has hung.
constexpr timeval kPatience{.tv_sec = 10, .tv_usec = 0};

// "-nostdin" keeps `ffmpeg` from taking picture data for key presses, and "-y" lets it overwrite a
// leftover partial file. The format is given as "mp4" because the name ends in ".part", which
// tells nothing. The "file:" prefix keeps a colon in the path from being read as a protocol.
// "yuv420p" halves the colour resolution both ways, hence the even sides.
std::vector<std::string> Arguments(glm::ivec2 size, const std::filesystem::path& output) {
    // clang-format off
    return {"ffmpeg", "-nostdin", "-y",
            "-f", "rawvideo", "-pixel_format", "rgba", "-video_size", fmt::format("{}x{}", size.x, size.y),
            "-framerate", std::to_string(VideoEncoder::kFramesPerSecond), "-i", "pipe:0",
            "-vf", "vflip", "-c:v", "libx264", "-preset", "ultrafast", "-threads", "1", "-pix_fmt", "yuv420p",
            "-movflags", "+faststart", "-f", "mp4", "file:" + output.string()};
    // clang-format on
}

/// Starts a silent process that reads from `input`.
std::optional<pid_t> Spawn(const std::filesystem::path& program, std::vector<std::string> arguments, int input) {
    std::vector<char*> pointers;
    // The pointers lead into `arguments`, which must stay unchanged until the process is spawned.
    // The list has to end with a null.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copy made by `dup2` stays open in the new program, while the socket's own descriptors
    // close there. Were the writing end to stay open in it, `ffmpeg` would never see the end of
    // its input.
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(process) : std::nullopt;
}

bool EndsWell(pid_t process) {
    int status = 0;
    // Waiting also clears away the ended process. A signal may interrupt the wait, which is then
    // taken up again.
    while (waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool SendAll(int socket, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        // One call may take only a part, so the loop goes on with the rest. A dead reader gives an
        // error instead of a signal, and so does a reader that outlasts `kPatience`.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) return false;
        if (sent > 0) bytes = bytes.subspan(sent);
    }
    return true;
}

// Raw video has no frame headers, so a picture of another size would shift all that follow. This
// takes the nearest earlier pixel: from 8 columns to 4 it reads columns 0, 2, 4 and 6. An empty
// picture gives an untouched bitmap of the right size.
Bitmap Resized(Bitmap picture, glm::ivec2 size) {
    if (picture.size == size) return picture;
    Bitmap resized(size);
    if (picture.pixels.empty()) return resized;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            resized.At(x, y) = picture.At(x * picture.size.x / size.x, y * picture.size.y / size.y);
        }
    }
    return resized;
}

}  // namespace

std::filesystem::path VideoEncoder::FindProgram() {
    const char* searchPath = std::getenv("PATH");
    std::istringstream folders(searchPath ? searchPath : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path program = std::filesystem::path(folder) / "ffmpeg";
        // Relative entries of the search path are skipped, an empty one included, so the working
        // directory is not searched.
        if (program.is_absolute() && access(program.c_str(), X_OK) == 0) return program;
    }
    return {};
}

VideoEncoder::VideoEncoder(std::filesystem::path program, std::filesystem::path file, glm::ivec2 size)
    : _program(std::move(program)), _file(std::move(file)), _size(size), _thread(&VideoEncoder::Run, this) {}

VideoEncoder::~VideoEncoder() {
    // Without this the worker would wait for pictures for ever, and the join with it.
    Finish();
    _thread.join();
}

bool VideoEncoder::HasRoom() const {
    const std::lock_guard lock(_mutex);
    return _waiting.size() < kMostWaitingPictures;
}

void VideoEncoder::Add(Bitmap picture, int frames) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back({std::move(picture), frames});
    _changed.notify_all();
}

void VideoEncoder::Finish() {
    const std::lock_guard lock(_mutex);
    _finishing = true;
    _changed.notify_all();
}

std::optional<bool> VideoEncoder::Outcome() const {
    const std::lock_guard lock(_mutex);
    return _outcome;
}

void VideoEncoder::CatchUp() {
    std::unique_lock lock(_mutex);
    // Once finishing, room no longer counts and only the outcome ends the wait. A failed encoder
    // sets it too, so the caller is not left hanging.
    _changed.wait(lock, [this] { return _outcome || (!_finishing && _waiting.size() < kMostWaitingPictures); });
}

void VideoEncoder::Run() {
    const std::filesystem::path partial = _file.string() + ".part";
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    bool written = Encode(partial);
    if (written) std::filesystem::rename(partial, _file, error);
    // `error` is that of the rename here, as it is looked at only after one was tried. The removal
    // below then reuses it, and finds nothing to remove after a success.
    written = written && !error;
    std::filesystem::remove(partial, error);

    const std::lock_guard lock(_mutex);
    _outcome = written;
    _changed.notify_all();
}

bool VideoEncoder::Encode(const std::filesystem::path& output) {
    // A socket, because writing to a pipe whose reader has died would end the game with a signal.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    setsockopt(ends[0], SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
    const std::optional<pid_t> process = Spawn(_program, Arguments(_size, output), ends[1]);
    // The game must not keep the reader's end: with it open, sending would not fail when `ffmpeg`
    // dies.
    close(ends[1]);
    const bool fed = process && Feed(ends[0]);
    // Closing this end is what tells `ffmpeg` that the video is over, so it must come before the
    // wait.
    close(ends[0]);
    // A process that stopped reading may never exit by itself, and the wait below has no time
    // limit.
    if (process && !fed) kill(*process, SIGKILL);
    return process && EndsWell(*process) && fed;
}

// Sends a picture once for each frame it lasts. A recording without a single frame counts as
// failed.
bool VideoEncoder::Feed(int socket) {
    bool fedAny = false;
    while (std::optional<Shot> shot = NextShot()) {
        const Bitmap picture = Resized(std::move(shot->picture), _size);
        for (int frame = 0; frame < shot->frames; ++frame) {
            if (!SendAll(socket, std::as_bytes(std::span(picture.pixels)))) return false;
            fedAny = true;
        }
    }
    return fedAny;
}

std::optional<VideoEncoder::Shot> VideoEncoder::NextShot() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _finishing || !_waiting.empty(); });
    // Finishing ends the work only when the queue is empty, so pictures already added are still
    // encoded.
    if (_waiting.empty()) return std::nullopt;
    Shot shot = std::move(_waiting.front());
    _waiting.pop_front();
    _changed.notify_all();
    return shot;
}

/*
 * Records the game's picture into an MP4 and keeps the path of the last one as the preview.
 * `StartRecording` makes an encoder and starts the routine `Record`, which hands it pictures at
 * the end of frames. `StopRecording` only tells the encoder to finish; the routine runs on until
 * there is an outcome, then drops the encoder and reports the preview or a failure. So the encoder
 * outlives `_isRecording`, and a new recording is refused until it has gone.
 */
#include <fmt/chrono.h>

#include <cctype>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"
#include "platform/recording/recording_sdk.h"
#include "platform/recording/video_encoder.h"

namespace {

constexpr float kWidestVideo = 1080;

// Shrinks the view to the widest video but never enlarges it, then rounds each side down to an
// even number, which the encoder demands. A view of 1440 x 2962 is scaled by 0.75 to 1080 x 2221
// and ends as 1080 x 2220. The lower bound of 2 keeps a side from becoming zero.
glm::ivec2 VideoSize() {
    const Vector2 shown = Screen::Viewport().Size();
    return glm::max(glm::ivec2(shown * std::min(1.0f, kWidestVideo / shown.x)) / 2 * 2, 2);
}

/// Named for the time, and never that of an earlier recording.
std::filesystem::path NewVideoFile() {
    const std::filesystem::path folder = std::filesystem::absolute(Application::DataDirectory()) / "recordings";
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Now());
    const std::string stem = fmt::format("fiddlebox-{:%Y%m%d-%H%M%S}", fmt::gmtime(now));
    std::filesystem::path file = folder / (stem + ".mp4");
    std::error_code ignored;
    // The stem is only exact to the second, so a second recording within it gets "-2", the next
    // "-3". If the check itself fails, `exists` answers false and the loop ends.
    for (int copy = 2; std::filesystem::exists(file, ignored); ++copy) {
        file = folder / fmt::format("{}-{}.mp4", stem, copy);
    }
    return file;
}

std::string FileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    // The bytes are unsigned because `std::isalnum` is undefined for negative values. A space
    // becomes "%20", and a character of several bytes is escaped byte by byte.
    for (const unsigned char byte : file.string()) {
        const bool plain = std::isalnum(byte) || std::string_view("/-._").find(byte) != std::string_view::npos;
        url += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return url;
}

/// Records what the renderer draws, without sound, into the data folder. While idle it holds no thread or buffer.
class LocalRecorder final : public RecordingSdk {
public:
    void Initialise() override {
        _program = VideoEncoder::FindProgram();
        if (IsAvailable()) return DidInitialise.Raise(RecordingInitialisationState::Success, "");
        DidInitialise.Raise(RecordingInitialisationState::Failed,
                            _program.empty() ? "ffmpeg is not installed" : "nothing is being drawn");
    }

    bool IsAvailable() const override { return !_program.empty() && Renderer::Current(); }
    bool IsRecording() const override { return _isRecording; }

    void StartRecording() override {
        if (_isRecording) return;
        // An encoder that is still here belongs to a stopped recording whose file is not finished
        // yet.
        if (!IsAvailable() || _encoder) return Report(RecordingState::Failed, "the recorder is not ready");
        _preview.clear();
        const std::filesystem::path file = NewVideoFile();
        // The encoder must exist before the routine starts, for `Record` reads it in its loop
        // condition.
        _encoder.emplace(_program, file, VideoSize());
        _isRecording = true;
        Routines::Start(*this, Record(file));
        Report(RecordingState::Started);
    }

    void StopRecording() override {
        // A second stop does nothing. While the flag is set there is an encoder, so the next line
        // may use it unchecked.
        if (!std::exchange(_isRecording, false)) return;
        _encoder->Finish();
        Report(RecordingState::Stopped);
    }

    std::filesystem::path PreviewFilePath() const override { return _preview; }

    bool Preview() override {
        if (IsPreviewAvailable()) Application::OpenUrl(FileUrl(_preview));
        return IsPreviewAvailable();
    }

    bool Discard() override {
        std::error_code ignored;
        // The path is forgotten even when the file cannot be deleted. Without a preview the path
        // is empty and the result is false.
        return std::filesystem::remove(std::exchange(_preview, {}), ignored);
    }

    /// A desktop has no share sheet: it opens the file with the program of the player's choice.
    void SharePreview() override { Preview(); }

    void CatchUp() override {
        if (_encoder) _encoder->CatchUp();
    }

private:
    void Report(RecordingState state, const std::string& message = {}) {
        DidRecordingStateChange.Raise(state, message);
    }

    // `file` is taken by value, since the routine outlives the caller's variable. `framesOwed`
    // starts at 1 so that the first frame is recorded. At 20 game frames a second each adds 1.5:
    // the pictures then last 1, 2, 1, 2 video frames, and the fraction is carried over.
    Routine Record(std::filesystem::path file) {
        float framesOwed = 1;
        while (!_encoder->Outcome()) {
            co_await WaitEndOfFrame();
            // What a slow game or a busy encoder misses, the next picture makes up for by staying longer.
            if (_isRecording && framesOwed >= 1 && _encoder->HasRoom() && Renderer::Current()) {
                const int frames = static_cast<int>(framesOwed);
                _encoder->Add(Renderer::Current()->ReadPixels(), frames);
                framesOwed -= static_cast<float>(frames);
            }
            framesOwed += Clock::DeltaTime(TimeBase::Unscaled) * VideoEncoder::kFramesPerSecond;
        }
        // Read before the reset, which destroys the outcome along with the encoder.
        const bool written = *_encoder->Outcome();
        _encoder.reset();
        // Still set if the encoder failed during the recording. It is cleared before the report,
        // so that a handler may start anew.
        _isRecording = false;
        if (written) {
            _preview = file;
            Report(RecordingState::Available);
        } else {
            Report(RecordingState::Failed, "ffmpeg could not write " + file.string());
        }
    }

    std::filesystem::path _program;
    std::filesystem::path _preview;
    std::optional<VideoEncoder> _encoder;
    bool _isRecording = false;
};

}  // namespace

std::unique_ptr<RecordingSdk> RecordingSdk::MakeLocal() {
    return std::make_unique<LocalRecorder>();
}

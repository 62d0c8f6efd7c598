#pragma once

#include <filesystem>
#include <string>

#include "engine/events/event.h"
#include "platform/sdk.h"

enum class RecordingInitialisationState { Success, Failed };

enum class RecordingState {
    Started,
    Stopped,
    Failed,
    /// The preview file is ready.
    Available
};

/// Records the screen into a video, the "preview", and hands that on.
class RecordingSdk : public Sdk<RecordingSdk> {
public:
    /// Both come with a message, which may be empty.
    Event<RecordingInitialisationState, const std::string&> DidInitialise;
    Event<RecordingState, const std::string&> DidRecordingStateChange;

    static std::unique_ptr<RecordingSdk> MakeLocal();

    virtual void Initialise() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsRecording() const = 0;
    /// Only a wish: an implementation without sound opens no microphone.
    virtual void SetMicrophoneEnabled(bool /*enabled*/) {}
    virtual void StartRecording() = 0;
    /// The preview follows in a later frame.
    virtual void StopRecording() = 0;

    /// Empty while there is no preview.
    virtual std::filesystem::path PreviewFilePath() const = 0;
    bool IsPreviewAvailable() const { return !PreviewFilePath().empty(); }
    virtual bool Preview() = 0;
    virtual bool Discard() = 0;
    virtual void SharePreview() = 0;

    /// Blocks until all that has been recorded is encoded: for a clock that runs faster than real time.
    virtual void CatchUp() {}
};

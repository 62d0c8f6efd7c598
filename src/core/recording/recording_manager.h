#pragma once

#include <optional>

#include "platform/recording/recording_sdk.h"

/// The game's door to screen recording.
class RecordingManager {
public:
    static inline Event<RecordingState> OnRecordingStateChange;
    /// Set while a recording scene runs, until the flow resets.
    static inline bool WaitForVideoProccess = false;

    /// It may be called again; its handlers are registered once.
    static void Initialise();

    static bool IsAvailable() { return RecordingSdk::Get().IsAvailable(); }
    static bool IsRecording() { return RecordingSdk::Get().IsRecording(); }
    static bool IsPreviewAvailable() { return RecordingSdk::Get().IsPreviewAvailable(); }

    static void StartRecording();
    static void StopRecording() { RecordingSdk::Get().StopRecording(); }

    static bool Preview() { return IsPreviewAvailable() && RecordingSdk::Get().Preview(); }
    static bool Discard() { return IsPreviewAvailable() && RecordingSdk::Get().Discard(); }
    /// Without a preview these two log an error.
    static std::optional<std::filesystem::path> GetRecordingFile();
    static void SharePreview();
};

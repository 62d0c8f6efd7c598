/*
 * Passes recording calls to the platform's recorder and its state changes back to the game.
 * Initialise hooks two handlers to the recorder, and OnStateChanged raises OnRecordingStateChange,
 * through which the recording flow learns of a failure.
 */
#include "core/recording/recording_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace {

void OnInitialised(RecordingInitialisationState state, const std::string& message) {
    Log::Info("Received Event Callback : DidInitialise [State:{} Message:{}]", EnumName(state), message);
    switch (state) {
        case RecordingInitialisationState::Success: Log::Info("Recording is initialised"); break;
        case RecordingInitialisationState::Failed: Log::Info("Recording failed to initialise: {}", message); break;
        default: Log::Info("The state of recording is unknown"); break;
    }
}

void OnStateChanged(RecordingState state, const std::string& message) {
    // Listeners run before the state is logged, so whatever they log stands above this entry.
    RecordingManager::OnRecordingStateChange.Raise(state);
    Log::Write(state == RecordingState::Failed ? Log::Level::Warning : Log::Level::Info,
               fmt::format("Recording state: {} {}", EnumName(state), message));
    if (state == RecordingState::Available) {
        Log::Info("File path available : {}", RecordingSdk::Get().PreviewFilePath().string());
    }
}

}  // namespace

void RecordingManager::Initialise() {
    RecordingSdk& recorder = RecordingSdk::Get();
    // One check covers both events, as they are subscribed together. That happens before the
    // recorder's own Initialise, so a result raised during that call is heard.
    if (!recorder.DidInitialise.HasSubscribers()) {
        recorder.DidInitialise.Subscribe(recorder, &OnInitialised);
        recorder.DidRecordingStateChange.Subscribe(recorder, &OnStateChanged);
    }
    recorder.Initialise();
}

void RecordingManager::StartRecording() {
    RecordingSdk::Get().SetMicrophoneEnabled(true);
    RecordingSdk::Get().StartRecording();
    Log::Info("Start Recording");
}

std::optional<std::filesystem::path> RecordingManager::GetRecordingFile() {
    if (IsPreviewAvailable()) return RecordingSdk::Get().PreviewFilePath();
    Log::Error("There is no recorded file");
    return std::nullopt;
}

void RecordingManager::SharePreview() {
    // GetRecordingFile serves as the check here, and logs the error when there is no preview.
    if (GetRecordingFile()) RecordingSdk::Get().SharePreview();
}

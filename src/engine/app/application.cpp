/*
 * Keeps the state that the system and the player change during a run in one per-run record. Begin
 * fills in the folder and link, the setters change the rest, and changes of pause or link also go
 * out as events. Quit only sets a flag, which the main loop checks before each turn.
 */
#include "engine/app/application.h"

#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/storage/settings.h"

namespace Application {
namespace {

struct State {
    std::filesystem::path dataDirectory;
    std::string deepLink;
    int targetFrameRate = 60;
    bool paused = false;
    bool quitRequested = false;
};

State& Get() {
    return PerRun<State>();
}

}  // namespace

std::string Version() {
    return FIDDLEBOX_VERSION;
}

std::string Identifier() {
    return "games.fiddlebox";
}

const std::filesystem::path& DataDirectory() {
    return Get().dataDirectory;
}

const std::string& DeepLink() {
    return Get().deepLink;
}

void OpenDeepLink(std::string url) {
    // Stored before the event goes out, so a listener that calls DeepLink() already gets the new
    // link.
    Get().deepLink = url;
    Guarded([&] { DeepLinkActivated.Raise(url); });
}

bool IsPaused() {
    return Get().paused;
}

void SetPaused(bool paused) {
    // The exchange yields the old value, so a repeated call, as when minimised is followed by
    // hidden, stops here and raises nothing.
    if (std::exchange(Get().paused, paused) == paused) return;
    if (paused) Input::Feed::CancelAllFingers();
    Guarded([&] { PauseChanged.Raise(paused); });
    if (!paused) return;
    // No frame follows, and an application in the background may be killed without warning.
    Settings::Flush();
    Settings::Commit();
}

int TargetFrameRate() {
    return Get().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // At least 1, because the main loop divides by this rate.
    Get().targetFrameRate = std::max(framesPerSecond, 1);
}

void Quit() {
    Get().quitRequested = true;
}

bool IsQuitRequested() {
    return Get().quitRequested;
}

void OpenUrl(const std::string& url) {
    Log::Info("Opening a link");
    UrlRequested.Raise(url);
}

void Begin(std::filesystem::path dataDirectory, std::string deepLink) {
    Get().dataDirectory = std::move(dataDirectory);
    Get().deepLink = std::move(deepLink);
}

}  // namespace Application

/*
 * Boots the services, loads the main scene and announces once that the game has started. OnCreate
 * begins with location and attribution, then initializes the rest and waits for the remote
 * configuration before it loads the scene. The start is learned from an event of the game, found
 * by name in the registry, or else from a tracker placed in the main scene. Either route ends in
 * AnnounceMainScene.
 */
#include "services/maravex/boot/maravex_initializer.h"

#include "engine/base/registry.h"
#include "platform/local/later.h"
#include "services/maravex/attribution/iosatt_conversion_manager.h"
#include "services/maravex/boot/start_trackers.h"
#include "services/maravex/location/ip_location.h"
#include "services/maravex/maravex.h"
#include "services/maravex/maravex_logger.h"
#include "services/remote_config/rc_manager.h"

namespace MaravexModule::Scripts {
namespace {

// Kept per run and not in the component, since a second load of the boot scene creates another
// initializer.
struct State {
    bool booted = false;
    CompletionEvent mainSceneLoaded;
};

// The check keeps the completion event from being raised again if a start is reported more than
// once.
void AnnounceMainScene() {
    if (!MaravexInitializer::MainSceneLoaded().HasHappened()) MaravexInitializer::MainSceneLoaded().Raise();
}

}  // namespace

CompletionEvent& MaravexInitializer::MainSceneLoaded() {
    return PerRun<State>().mainSceneLoaded;
}

void MaravexInitializer::OnCreate() {
    // The services outlive a second load of the boot scene, and must not be wired twice.
    if (PerRun<State>().booted) return Scenes::Load(_mainSceneName, Scenes::Mode::Single);
    Quillbrook::Maravex::IPLocation::IPLocation::FetchCountry(*this);
    Maravex::Instance()->InitializeAppTrackingManager();
    PerRun<State>().booted = true;
    RegisterAppAttribution();
    RequestATT([this] {
        // Subscribed before the remote configuration is started, so that a fetch which completes
        // at once is not missed.
        RCManager::FetchingCompleted.SubscribeOnce(*this, &MaravexInitializer::RCManagerOnFetchingCompleted);
        Maravex::Instance()->Initialize();
        Maravex::Instance()->InitializeRemoteConfig();
        // Loading the main scene in Single mode would otherwise take this object along with the
        // boot scene, and its subscriptions are still needed then.
        Object().SetParent(Scenes::Persistent().Root());
    });
}

void MaravexInitializer::RequestATT(Action onComplete) {
    // No question is put to the player here; the rest of the boot is simply handed on to run
    // later.
    Later(*this, std::move(onComplete));
}

void MaravexInitializer::RegisterAppAttribution() {
    IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
}

// The flag is ignored: the main scene loads whatever the outcome of the fetch.
void MaravexInitializer::RCManagerOnFetchingCompleted(bool) {
    // Both the subscription and the hook come before the load, so neither the scene nor the first
    // start can slip by, and `_hooked` is settled when OnSceneLoaded reads it.
    Scenes::Loaded.Subscribe(*this, &MaravexInitializer::OnSceneLoaded);
    HookFirstStart();
    Scenes::Load(_mainSceneName, Scenes::Mode::Single);
}

void MaravexInitializer::HookFirstStart() {
    const Registry::Type* miniGameSystemType = Registry::Find("Managers.MiniGameSystemManager");
    // A game without this type is no error; the tracker in the main scene takes over.
    if (!miniGameSystemType) return;
    const Registry::Type* levelManagerType = Registry::Find("Managers.LevelManager");
    const Registry::Type* sessionData = Registry::Find("Managers.LevelManager+SessionData");
    // The property tells which event marks the first start: "LevelSessionStarted" if SessionData
    // has it, otherwise "MiniGameStarted".
    const bool isOldMGSystem = sessionData && sessionData->HasProperty("IsMiniGame");
    if (isOldMGSystem) {
        _hooked = levelManagerType &&
                  levelManagerType->SubscribeOnce("LevelSessionStarted", *this, [this] { OnLoadedWithOldMGSystem(); });
    } else {
        _hooked = miniGameSystemType->SubscribeOnce("MiniGameStarted", *this, [this] { OnLoadedWithMGSystem(); });
    }
    // Logged only; with `_hooked` false, OnSceneLoaded still falls back to the tracker.
    if (!_hooked) MaravexLogger::LogError("The game has not entered the event that tells of its first start");
}

void MaravexInitializer::OnSceneLoaded(Scene& scene) {
    // Other scenes may load first; the subscription stays until the main one arrives.
    if (scene.Name() != _mainSceneName) return;
    Scenes::Loaded.Unsubscribe(*this, &MaravexInitializer::OnSceneLoaded);
    // The game's own event will make the announcement, so a tracker would only make it too early.
    if (_hooked) return;
    auto& tracker = scene.Root().AddChild("StartTracker").Add<Quillbrook::Maravex::Scripts::BehaviourStartTracker>();
    tracker.Started.Subscribe(*this, [&tracker] {
        AnnounceMainScene();
        // Comes last, because it removes the object that holds the tracker whose event is being
        // handled.
        tracker.Object().Destroy();
    });
}

void MaravexInitializer::OnLoadedWithMGSystem() {
    AnnounceMainScene();
}

void MaravexInitializer::OnLoadedWithOldMGSystem() {
    AnnounceMainScene();
}

}  // namespace MaravexModule::Scripts

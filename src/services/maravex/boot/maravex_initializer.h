#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "services/maravex/utilities/completion_event.h"

namespace MaravexModule::Scripts {

/// Starts the services, and loads the main scene once the first remote-configuration result is known.
/// The facade must be created before it.
class MaravexInitializer final : public Component {
public:
    // Set by the scene.
    std::string _mainSceneName;

    /// Happens once a run, as the game starts its first mini-game.
    static CompletionEvent& MainSceneLoaded();

    /// No tracking prompt is needed here: `onComplete` is called a frame later.
    void RequestATT(Action onComplete);
    /// Stores the install date, the first time.
    void RegisterAppAttribution();

private:
    void OnCreate() override;
    void RCManagerOnFetchingCompleted(bool fetched);
    void HookFirstStart();
    void OnSceneLoaded(Scene& scene);
    void OnLoadedWithMGSystem();
    void OnLoadedWithOldMGSystem();

    /// The game will say when it has started.
    bool _hooked = false;
};

}  // namespace MaravexModule::Scripts

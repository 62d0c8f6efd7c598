#pragma once

#include "engine/scene/component.h"
#include "services/maravex/utilities/completion_event.h"

namespace Quillbrook::Maravex::Scripts {

/// Tells when its object has started.
class BehaviourStartTracker final : public Component {
public:
    CompletionEvent Started;

private:
    void Start() override { Started.Raise(); }
};

/// Keeps a boot-scene object until the game is running, and then destroys it.
class DestroyAfterMainSceneLoad final : public Component {
private:
    void OnCreate() override;
    void Start() override;
    Routine DestroyNextFrame();
};

}  // namespace Quillbrook::Maravex::Scripts

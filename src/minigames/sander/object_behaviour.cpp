/*
 * Takes the object's world z as its depth and reports failure in the first frame that reaches
 * `FailMinPos`.
 */
#include "minigames/sander/object_behaviour.h"

#include "engine/scene/scene_object.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {

float ObjectBehaviour::Depth() const {
    return Object().Position().z;
}

void ObjectBehaviour::Update() {
    if (_isFinished || Depth() < FailMinPos()) return;
    _isFinished = true;
    OnFinished.Raise(false);
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts

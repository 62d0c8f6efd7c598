#pragma once

#include <vector>

#include "core/managers/tutorial_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"

namespace GameMechBehaviours::Tutorial {

/// A mini-game's tutorial: hand movements between objects of its scene. A new show replaces one that is waiting.
class EasyTutorialHandler : public Component {
public:
    struct HandMovementDataWithTransforms {
        Handle<Camera> RenderingCamera;
        HandActionTypes HandActionType{};
        Handle<SceneObject> FromObject;
        Handle<SceneObject> ToObject;
        LoopTypes LoopType{};
        float Time = 1;

        TutorialManager::HandMovementData ToHandMovementData() const {
            return {RenderingCamera, HandActionType, FromObject->Position(), ToObject->Position(), LoopType, Time};
        }
    };

    // Set by the scene.
    std::vector<HandMovementDataWithTransforms> _tutorialPhases;

    /// Takes the objects' positions when the delay is over.
    void ShowTutorial(int index, float delay);
    /// Takes the objects' positions now.
    void ShowWithCustomCamera(int index, Handle<Camera> camera, float delay);
    void Finish();

private:
    Tween _pendingShow;
};

}  // namespace GameMechBehaviours::Tutorial

using GameMechBehaviours::Tutorial::EasyTutorialHandler;

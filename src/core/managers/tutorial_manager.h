#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

class Camera;

namespace Managers {

/// The one way to the tutorial hand. It shows only in games whose letter the configuration lists.
class TutorialManager : public Component {
public:
    enum class HandActionTypes { Free, Drag, Click };
    enum class LoopTypes { None, Normal, PingPong };

    struct HandMovementData {
        /// The camera that sees the two points.
        Handle<Camera> RenderingCam;
        HandActionTypes HandActionType{};
        Vector3 StartWorldPos;
        Vector3 EndWorldPos;
        LoopTypes LoopType{};
        /// The seconds of one move.
        float Time = 1;
    };

    void Initialize();

    static void ShowHand(const HandMovementData& handMovementData);
    static void HideHand();
    /// Brings the last movement back after a meta-game, unless the hand has been hidden since.
    static void RestartTutorialHand();

private:
    static inline Handle<TutorialManager> _instance;
    bool _isAlreadyFinished = false;
    std::optional<HandMovementData> _lastHand;
};

}  // namespace Managers

using Managers::TutorialManager;
using HandActionTypes = TutorialManager::HandActionTypes;
using LoopTypes = TutorialManager::LoopTypes;

#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// On the sanded object: fails the level when it has been pushed so deep that the fingers meet the disc.
class ObjectBehaviour : public Component {
public:
    static constexpr float kFailMargin = 0.07f;

    // Set by the scene.
    /// The world z at which sanding counts as done.
    float _finishPositionZ = 0;

    /// Raised once, and only ever with false: success comes from letting go in time.
    Event<bool> OnFinished;

    float FinishPosition() const { return _finishPositionZ; }
    float FailMinPos() const { return _finishPositionZ + kFailMargin; }
    float Depth() const;

protected:
    void Update() override;

private:
    bool _isFinished = false;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts

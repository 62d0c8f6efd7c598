#pragma once

#include "content/common/stage.h"
#include "minigames/table_saw/slice_object_controller.h"

namespace Content::TableSaw {

/// Keeps the blade and the hand in the picture: it closes in as the board gets shorter, and turns to a hurt hand.
class SawCamera : public Component {
public:
    // Set by the scene.
    Vector3 saw{0};
    Handle<TableSawMinigame::SliceObjectController> board;

    /// The view of a saw at `saw` whose board is held at `heldEnd`.
    static CameraPose Framing(Vector3 saw, Vector3 heldEnd);

protected:
    void LateUpdate() override;
};

}  // namespace Content::TableSaw

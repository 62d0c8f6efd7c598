#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace TableSawMinigame {

class SliceHandler;
class TableSawMinigameManager;

/// The guide line that shows how short the board must get.
class DashedLineController : public Component {
public:
    // Set by the scene.
    std::vector<Handle<SpriteRenderer>> _dashes;

    void ChangeColorForDashes(Color color);
};

/// The part of the board that is still in the player's hand.
class SliceableObject : public Component {
public:
    static constexpr int kLayer = 8;
    static constexpr const char* kTag = "Sliceable";

    // Set by the scene.
    /// The material of its cut faces.
    MaterialPtr CrossSection;
    /// The length at which it counts as cut.
    float FinishLine = 0;
    Handle<TableSawMinigame::DashedLineController> DashedLineController;
    Handle<BoxCollider> Collider;
    /// Its own axis along which it is measured.
    Axis _orientation = Axis::X;

    /// Makes an object that has a mesh into a part which the blade notices.
    static SliceableObject& AddTo(SceneObject& object);

    void Initialize(TableSawMinigameManager& manager, SliceHandler& handler);
    /// For the part that is left of `whole` after a cut.
    void Initialize(TableSawMinigameManager& manager, const SliceableObject& whole, SliceHandler& handler);
    void SetHandler(SliceHandler& handler);
    float GetColliderSize() const;

protected:
    void Update() override;

private:
    Handle<TableSawMinigameManager> _manager;
    Handle<SliceHandler> _handler;
};

}  // namespace TableSawMinigame

#pragma once

#include "engine/events/event.h"
#include "engine/geometry/slice.h"
#include "engine/input/input.h"
#include "engine/scene/layers.h"
#include "minigames/table_saw/sliceable_object.h"

namespace TableSawMinigame {

/// The blade, with a trigger. It splits whatever part of the board is pushed into it.
class SliceHandler : public Component {
public:
    // Set by the scene.
    /// The fence that the board is laid against.
    Handle<BoxCollider> _stopper;
    /// The cut runs through its position. The side that its up vector points to stays in the hand.
    Handle<SceneObject> CutPlane;
    ::LayerMask LayerMask = Layers::Mask(SliceableObject::kLayer);
    /// Cuts by keyboard, wherever the board is.
    std::optional<::KeyCode> KeyCode;
    MaterialPtr CrossMaterial = Materials::Plain();

    /// A cut has been made; this is the piece that flies off.
    Event<SceneObject&> OffcutMade;

    void Initialize(TableSawMinigameManager& manager, SliceableObject& currentSliced,
                    std::vector<Handle<BoxCollider>> ignoredColliders);
    BoxCollider& Stopper() const { return *_stopper; }

    /// Cuts all that crosses the plane. The parts that stay go below `slicedObject`, or without one stay where they
    /// are.
    void Slice(SceneObject* slicedObject);
    /// The halves of the object's mesh; not cut when it has none, or when a half would be a sliver.
    SliceResult SliceObject(const SceneObject& object) const;

    void OnTriggerStay(Collider& other) override;

protected:
    void Update() override;

private:
    SceneObject& CreateHull(const SceneObject& whole, Mesh half, SceneObject& parent) const;
    void AddHullComponents(SceneObject& offcut);
    void AddCollider(SceneObject& rest, const SliceableObject& whole);
    void HandleIgnoredColliders(Collider& collider);

    Handle<TableSawMinigameManager> _manager;
    Handle<SliceableObject> _currentSliced;
    std::vector<Handle<BoxCollider>> _ignoredColliders;
};

}  // namespace TableSawMinigame

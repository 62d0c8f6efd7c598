#pragma once

#include "core/framework/input_relay.h"
#include "engine/math/shapes.h"

class BoxCollider;
class Camera;

class ASMR_ExtractingInputManager : public TrackedFingerInput {
public:
    PointerEvent OnSelect;
    PointerEvent OnDrag;
    PointerEvent OnRelease;

protected:
    void OnObjectSelected(const PointerEventData& data) override { OnSelect.Raise(data); }
    void OnObjectDragged(const PointerEventData& data) override { OnDrag.Raise(data); }
    void OnObjectReleased(const PointerEventData& data) override { OnRelease.Raise(data); }
};

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated {

class ASMR_ExtractingObjectBehaviour;

/// The knife or spoon. While the finger is down it leans into the work and follows on a plane.
class ASMR_ExtracterBehaviour : public Component {
public:
    enum class Type { Knife, Spoon };
    static constexpr const char* Rotate = "Rotate";

    // Set by the scene.
    enum Type Type = Type::Knife;
    /// Its pose at rest.
    Handle<SceneObject> initTransform;
    Handle<ASMR_ExtractingObjectBehaviour> ObjectBehaviour;
    /// Its up is the normal of the plane that the tool moves on.
    Handle<SceneObject> PlaneObj;

    // Set for each part.
    Handle<SceneObject> ExtractingTransform;
    float MinX = 0;
    float MaxX = 0;
    /// Whether it answers the finger; off while it leans.
    bool Enabled = false;

    void Initialize(ASMR_ExtractingInputManager& inputManager, Camera& camera);
    void ActivateInput();
    /// Stops answering the finger and puts the tool away.
    void Dispose();
    void OnSelection(const PointerEventData& data);
    void OnDrag(const PointerEventData& data);
    void OnRelease(const PointerEventData& data);
    Ray GenerateTouchRay(Vector2 pos) const;
    /// Turns as `target` is turned; without one it goes back to rest.
    void LeanToTarget(const SceneObject* target);
    void FreePositionSet(const Ray& mRay, float rayDistance);

private:
    void SetObjectRotating(bool rotating);

    Handle<ASMR_ExtractingInputManager> _inputManager;
    Handle<Camera> _camera;
    Handle<BoxCollider> _collider;
    ::Plane Plane;
    /// From the point under the finger to the tool.
    Vector3 _firstTouchPoint;
    bool _moving = false;
};

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated

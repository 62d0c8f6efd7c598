#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/geometry/slice.h"
#include "engine/scene/template.h"

class MeshCollider;
class MeshRenderer;

/// One level of the hot knife.
struct SliceableParts {
    /// Shown for the level.
    Handle<SceneObject> Base;
    /// The object to cut. It has a `MeshRenderer` and a `SliceSource`.
    Handle<SceneObject> Main;
};

/// Knows how to make the copy of its object that a slice starts out as.
class SliceSource : public Component {
public:
    // Set by the scene.
    Template<SceneObject> Copy;
};

/// A line drawn on the screen, which may ask for a cut in place of a blade.
class ScreenLineRenderer : public Component {
public:
    Event<> OnKnifeTouchVegetable;
};

/// Cuts an object in two along the vertical plane through a blade's edge.
class SliceManager : public Component {
public:
    using Objects = std::vector<SceneObject*>;

    static constexpr int kVegetableLayer = 22;

    // Set by the scene.
    /// Two points on the blade's edge.
    Handle<SceneObject> StartPos;
    Handle<SceneObject> EndPos;
    /// The parent of the slices.
    Handle<SceneObject> ObjectContainer;
    /// Half the gap that a cut opens.
    float separation = 0;
    /// Shown at each cut while `drawPlane` is on.
    Handle<SceneObject> plane;
    bool drawPlane = false;
    /// Optional; listened to while the manager is enabled.
    Handle<ScreenLineRenderer> lineRenderer;

    void OnInstaller(SceneObject& objectToSlice) { ObjectToSlice = objectToSlice; }
    /// Makes one cut. False when there is nothing to cut yet, or the blade misses or only grazes it.
    bool OnKnifeTouchVegetable();
    void OnLineDrawn(Vector3 /*start*/, Vector3 /*end*/, Vector3 /*depth*/) { OnKnifeTouchVegetable(); }

    bool SliceObjects(Vector3 point, Vector3 normal);
    /// `object` keeps the side behind the plane, which is in its own space, and a new slice takes the other.
    bool SliceObject(const Plane& slicePlane, SceneObject& object, Objects& positiveObjects, Objects& negativeObjects);
    static void ReplaceMesh(MeshRenderer& renderer, Mesh half, MeshCollider* collider = nullptr);
    void SeparateMeshes(const Objects& positives, const Objects& negatives, Vector3 worldPlaneNormal) const;
    void SeparateMeshes(SceneObject& positive, SceneObject& negative, Vector3 localPlaneNormal) const;
    void DrawPlane(Vector3 start, Vector3 end, Vector3 normal) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<SceneObject> ObjectToSlice;
};

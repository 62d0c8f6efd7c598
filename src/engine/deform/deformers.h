#pragma once

#include "engine/deform/deformable.h"

/// A plate at its object's origin that squashes what stands beneath it, which swells at the waist to make room.
class SquashDeformer : public Deformer {
public:
    // Set by the scene.
    /// What it is squashed against: a level surface at this object.
    Handle<SceneObject> floor;
    /// The height of the thing before the plate touches it.
    float height = 1;
    /// 1 keeps the volume, roughly; 0 only flattens.
    float bulge = 1;
    /// The most that it widens by, as a factor.
    float widest = 1.6f;

    Vector3 Displace(Vector3 point) const override;
};

/// A blade whose edge is its object's x axis and which cuts along -y. What has passed the edge on the -z side rolls
/// away from the blade in a spiral.
class CurlDeformer : public Deformer {
public:
    // Set by the scene.
    /// Of the side that faced the blade, where it leaves the edge. Keep it above the thickness of what is cut.
    float radius = 0.4f;
    /// How much the radius shrinks for each metre cut, so that the roll winds into itself.
    float tightening = 0.08f;
    /// How much the radius grows for each metre along the edge.
    float flare = 0;

    Vector3 Displace(Vector3 point) const override;
};

#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

/// Queries always see the transforms as they are now, also while game time stands still, and find triggers too.
namespace Physics {

inline constexpr float kGravity = 9.81f;
inline constexpr float kFar = 1e4f;

/// The nearest collider along the ray. One that contains the ray's origin is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kFar, LayerMask layers = Layers::kAll);
/// The colliders that touch a box, in the order they were enabled.
std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = {1, 0, 0, 0},
                                  LayerMask layers = Layers::kAll);

/// The two neither collide nor trigger each other.
void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);
/// Holds for the rest of the run.
void IgnoreLayerCollision(int firstLayer, int secondLayer, bool ignore = true);
/// Brings every collider in line with its transform now; queries and steps do so by themselves.
void SyncTransforms();

/// One step of simulation and its contact callbacks. For `Engine` only.
void Step(float seconds);
/// Shows interpolating bodies between their last two steps. For `Engine` only, once a frame after the steps.
void Interpolate(float frameSeconds);

}  // namespace Physics

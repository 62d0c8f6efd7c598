#pragma once

#include "engine/geometry/mesh.h"

/// The origin is on the belt, under the blade.
namespace Content::HotKnifeArt {

inline constexpr float kFloorY = -1.25f;
inline const Vector3 kBeltSize{1.1f, 0.26f, 3.5f};
inline const Vector3 kBeltCenter{0, -0.13f, 1.58f};
/// The middle of the bowl's bottom, on the inside.
inline const Vector3 kBowlBottom{0, kFloorY + 0.1f, -0.78f};
inline constexpr float kBowlBottomRadius = 0.62f;
inline constexpr float kBowlRimRadius = 0.95f;
inline constexpr float kBowlDepth = 0.5f;

/// The conveyor's frame, the knife's column and the bowl.
MeshPtr FrameMesh();
MeshPtr BeltMesh();
/// White, for its material to colour. Its edge runs along x through the origin.
MeshPtr BladeMesh();
/// A sleeve over the blade that is bright at the edge and clear at the spine.
MeshPtr GlowMesh();
/// The handle and its carriage, which move with the blade.
MeshPtr HandleMesh();

}  // namespace Content::HotKnifeArt

#pragma once

#include "engine/geometry/mesh.h"

/// The saw's own space has its origin on the table top, above the blade's axle.
namespace Content::TableSaw {

inline constexpr float kBladeRadius = 1.5f;
inline constexpr float kAxleY = -0.22f;
inline constexpr float kFloorY = -2;
inline const Vector3 kTableSize{6.9f, 0.36f, 5.7f};
inline const Vector3 kTableCenter{-1.15f, -0.18f, -1.45f};
/// The fence's face is as far from the blade as one cut is long.
inline constexpr float kFenceGap = 0.85f;
inline const Vector3 kFenceSize{3, 0.42f, 0.36f};
inline const Vector3 kFenceCenter{-2.95f, 0.21f, kFenceGap + 0.18f};

MeshPtr TableMesh();
/// Turns about z.
MeshPtr BladeMesh();

}  // namespace Content::TableSaw

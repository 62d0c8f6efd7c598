#pragma once

#include "engine/geometry/mesh.h"

/// The sand lies at height 0, round the origin.
namespace Content::ZenGarden {

inline constexpr float kBedSide = 3;
inline constexpr int kTeeth = 5;
inline constexpr float kToothSpacing = 0.16f;

/// A flat lawn on a lump of earth, finely divided so that the world's bend can round it.
Mesh IslandMesh();
/// The bed's frame and all that stands round it.
Mesh GardenMesh();
/// Its teeth stand along x, and its handle leans towards -z.
Mesh RakeMesh();

}  // namespace Content::ZenGarden

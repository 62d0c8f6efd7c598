#pragma once

#include "engine/geometry/mesh.h"

/// Spinners lie flat round the origin and reach about `kReach` from it.
namespace Content::FidgetSpinner {

inline constexpr float kReach = 1.36f;

MeshPtr ClassicMesh();
MeshPtr RainbowStarMesh();
MeshPtr ShipsWheelMesh();
/// The button in the middle, which stands still.
MeshPtr CapMesh();
/// The round pad beneath, with arrows that show which way to swipe. It stands on the origin.
MeshPtr PadMesh();

}  // namespace Content::FidgetSpinner

#pragma once

#include "engine/geometry/model.h"

/// Pieces of landscape for the shops and the saga map.
namespace Content::Scenery {

/// A floating island whose top, at y = 0, reaches `radii` along x and z.
void AddIsland(Model& model, Vector2 radii, Color top, Color rock);
/// About 1 high, standing on the origin.
Mesh RoundTree(Color leaves);
Mesh Fir(Color needles);
Mesh Cactus();
Mesh Boulder(Color color);
/// White, 10 wide.
MeshPtr CloudMesh();
Mesh Star(float radius);

}  // namespace Content::Scenery

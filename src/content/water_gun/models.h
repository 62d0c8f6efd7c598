#pragma once

#include "engine/geometry/model.h"

namespace Content::WaterGun {

/// A rubber duck about 1.9 across, seen side on from -z, with uvs to be painted from there.
MeshPtr DuckMesh();
/// The tub it floats in, with the water at y = 0.
MeshPtr TubMesh();
/// It points along +z, with the nozzle at the origin.
MeshPtr GunMesh();

/// The mud on the duck.
Color MudAt(Vector2 uv);

}  // namespace Content::WaterGun

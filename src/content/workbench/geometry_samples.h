#pragma once

#include "engine/geometry/mesh.h"

namespace Workbench {

/// One of each shape of the modelling kit and a sliced ring, a metre apart on a 4 by 4 grid round the origin.
MeshPtr KitSamplesMesh();

}  // namespace Workbench

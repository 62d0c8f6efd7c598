#pragma once

#include <functional>

#include "engine/geometry/mesh.h"

/// The closed surface where `distance` is zero, with one vertex in each cell it passes through. Positions only.
Mesh SurfaceNet(const std::function<float(Vector3)>& distance, const Bounds& bounds, float cell);

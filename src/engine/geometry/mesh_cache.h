#pragma once

#include <functional>
#include <string>

#include "engine/geometry/mesh.h"

namespace MeshCache {

/// The mesh of this key, built on first use and kept while it is held or recent. The key must name everything that
/// `build` depends on, and `build` must not draw from the run's random generators.
MeshPtr Get(const std::string& key, const std::function<Mesh()>& build);

}  // namespace MeshCache

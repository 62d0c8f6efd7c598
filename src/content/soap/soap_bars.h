#pragma once

#include <string>
#include <vector>

#include "engine/geometry/mesh.h"

namespace Content::Soap {

/// The width of the cubes into which a bar is scored, and the height of a layer.
inline constexpr float kCubeSize = 0.03f;

/// A bar of soap as a picture in cubes.
struct Bar {
    std::string name;
    /// From the far row to the near one. A digit names one of a layer's colours; a space is left empty.
    std::vector<std::string> rows;
    /// The colours of each layer, from the top down.
    std::vector<std::vector<Color>> layers;
};

const std::vector<Bar>& Bars();

/// Stands on y = 0.
MeshPtr LayerMesh(const Bar& bar, std::size_t layer);
MeshPtr CubeMesh();
/// Its top is at y = 0.
MeshPtr TrayMesh();
/// The edge runs along x through the origin and faces -z.
MeshPtr KnifeMesh();

}  // namespace Content::Soap

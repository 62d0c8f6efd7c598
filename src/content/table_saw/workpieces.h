#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"
#include "platform/look/palette.h"

namespace Content::TableSaw {

/// Every workpiece lies on y = 0, runs from the origin this far along +z, and is about this wide in x.
inline constexpr float kLength = 4.1f;
inline constexpr float kWidth = 1.1f;

/// Something to saw. Its mesh is one closed shell, so that every cut leaves one face.
struct Workpiece {
    std::string name;
    std::function<Mesh()> build;
    Material surface;
    Material cutFace;
    std::vector<Color> dust;
    Color guideLine = Palette::kInk;
};

std::vector<Workpiece> Workpieces();

}  // namespace Content::TableSaw

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"

namespace Content::HotKnifeArt {

/// Every vegetable lies on y = 0 and runs from the origin this far along +z.
inline constexpr float kVegetableLength = 2;

struct Vegetable {
    /// Also names the picture of its cut face.
    std::string name;
    /// One closed shell, so that every cut leaves one face.
    std::function<Mesh()> body;
    /// What grows on its far end, and is never cut.
    std::function<Mesh()> leaves;
    Pattern skin;
    Color juice;
};

const std::vector<Vegetable>& Vegetables();

}  // namespace Content::HotKnifeArt

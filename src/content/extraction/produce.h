#pragma once

#include <string>
#include <vector>

#include "engine/geometry/model.h"

namespace Content::Extraction {

/// Something with seeds in it. It lies on a board at y = 0, within 1.7 by 2.3.
struct Produce {
    struct Seed {
        Vector3 position;
        Quaternion rotation;
        Color color;
    };
    enum class Tool { Knife, Spoon };

    std::string name;
    Tool tool;
    /// The height at which the tool's tip moves.
    float workHeight;
    /// Where its meshes and seeds have their origin.
    Vector3 origin;
    /// Whether it turns on a spit along z once the work has begun.
    bool turns = false;
    Mesh (*body)();
    /// White; each seed gives it its colour.
    Mesh (*seed)();
    float seedRadius;
    Color juice;
    /// The seeds of each part, from left to right.
    std::vector<std::vector<Seed>> parts;
};

Produce Corn();
Produce Pomegranate();
Produce Watermelon();
Produce Peas();

}  // namespace Content::Extraction

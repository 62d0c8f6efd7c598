#pragma once

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"

namespace Content::Squeezer {

/// Something to put under the press. Its mesh stands on the origin.
struct Squeezable {
    MeshPtr mesh;
    MaterialPtr material = Materials::Plain();
    float height = 1;
    /// The share of its height that is left when it bursts.
    float burstsAt = 0.6f;
    /// Whether it is left as a pancake, rather than flying apart.
    bool survives = false;
    Color juice;
    /// The pieces that fly out with the juice.
    MeshPtr piece;
    float pieceSize = 0.3f;
    std::vector<Color> pieceColors{Color::White()};
};

Squeezable Orange();
Squeezable RubberDuck();
Squeezable Watermelon();

}  // namespace Content::Squeezer

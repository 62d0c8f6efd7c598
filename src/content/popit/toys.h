#pragma once

#include <string>
#include <vector>

#include "engine/geometry/model.h"

namespace Content::PopIt {

/// A toy lying on the floor. Its outline is in x and z, and it gets a bubble wherever one fits on the grid.
struct Toy {
    static constexpr float kPitch = 0.42f;
    static constexpr float kThickness = 0.2f;
    static constexpr float kWellRadius = 0.168f;
    static constexpr float kWellDepth = 0.085f;

    std::string name;
    Contour outline;
    /// One colour for each row of the grid, from the far end.
    std::vector<Color> rows;
    /// The x of one bubble in the first row.
    float columnOffset = 0;
    /// Whether every other row is shifted by half a bubble.
    bool staggered = false;
    /// Adds what makes it more than a slab: leaves, a stick, a face.
    void (*decorate)(Model& model) = nullptr;
    /// Shrinks a toy that would not fit the screen.
    float scale = 1;

    struct Bubble {
        Vector2 place;
        Color color;
    };

    std::vector<Bubble> Bubbles() const;
    MeshPtr BodyMesh() const;

private:
    float RowZ(float row) const;
};

std::vector<Toy> Toys();
/// A bubble's dome, standing on the floor of its well.
MeshPtr DomeMesh();

}  // namespace Content::PopIt

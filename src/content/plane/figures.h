#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry/model.h"
#include "engine/render/material.h"

namespace Content::HandPlane {

/// A painted figure hidden in a block. It lies on y = 0, head towards +z, within 1.4 by 1.9 and `kHeight`.
struct Figure {
    static constexpr float kHeight = 0.13f;

    std::string name;
    void (*build)(Model&);
    /// The wood it is hidden in, and the grain on its face.
    Color wood;
    Pattern grain;
    /// The signed distance to the block's outline on the bench, which is 1.6 by 2.2; it takes in the whole figure.
    std::function<float(Vector2)> outline;
    /// How far the block stands over the figure.
    float cover = 0.025f;

    MeshPtr BodyMesh() const;
};

std::vector<Figure> Figures();

}  // namespace Content::HandPlane

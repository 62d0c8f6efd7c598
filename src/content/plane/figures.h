#pragma once

#include <string>
#include <vector>

#include "engine/geometry/model.h"

namespace Content::HandPlane {

/// A painted figure hidden in a block. It lies on y = 0, head towards +z, within 1.4 by 1.9 and `kHeight`.
struct Figure {
    static constexpr float kHeight = 0.13f;

    std::string name;
    void (*build)(Model&);
    /// The wood it is hidden in.
    Color wood;

    MeshPtr BodyMesh() const;
};

std::vector<Figure> Figures();

}  // namespace Content::HandPlane

#pragma once

#include <string>
#include <vector>

#include "engine/geometry/model.h"

namespace Content::Cleaning {

/// Something dirty that stands on `kFloorY`, with the face to be scrubbed at z = 0, towards -z.
struct Surface {
    static constexpr float kFloorY = -1.25f;

    std::string name;
    Mesh (*body)();
    /// White, and about 1 across.
    Mesh (*grain)();
    std::vector<Color> grainColors;
    /// Whether there can be dirt at this place on the face.
    bool (*isSoiled)(Vector2);
};

std::vector<Surface> Surfaces();

}  // namespace Content::Cleaning

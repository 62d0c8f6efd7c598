#pragma once

#include <string>

#include "engine/geometry/mesh.h"

namespace Content::Crusher {

/// Something for the conveyor: about 0.9 across and high, standing on the origin and facing -z.
struct Crushable {
    std::string name;
    Mesh (*build)();
    /// The colours that it breaks into.
    std::vector<Color> debris;
};

std::vector<Crushable> Treats();
std::vector<Crushable> Household();

}  // namespace Content::Crusher

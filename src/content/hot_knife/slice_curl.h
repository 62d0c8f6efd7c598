#pragma once

#include "engine/render/mesh_renderer.h"

namespace Content::HotKnifeArt {

/// Curls the mesh on its object towards -z, as a slice peels away from the blade. A thick slice curls less.
class SliceCurl : public Component {
public:
    /// From 0, as it was cut, to 1.
    void SetCurl(float amount);

private:
    /// The mesh as it was cut, with enough vertices to bend.
    Mesh _straight;
};

}  // namespace Content::HotKnifeArt

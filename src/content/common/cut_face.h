#pragma once

#include "engine/render/material.h"

namespace Content {

/// The material for the faces that `SliceMesh` makes: the picture of this name in `assets/cut_faces`. It glows a
/// little, as a cut face often looks away from the sun.
inline Material CutFace(const std::string& name) {
    return {.emission = Color::Hex(0x303030), .texture = Texture::FromSvg("cut_faces/" + name + ".svg", 192)};
}

}  // namespace Content

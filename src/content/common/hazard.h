#pragma once

#include "engine/render/material.h"
#include "platform/look/palette.h"

namespace Content {

/// Slanting ink stripes over a yellow mesh, for the parts of a machine that bite.
inline MaterialPtr HazardStripes(Vector3 across) {
    return Share(
        Material{.pattern = {.kind = Pattern::Kind::Stripes, .color = Palette::kInk, .scale = 3.2f, .axis = across}});
}

}  // namespace Content

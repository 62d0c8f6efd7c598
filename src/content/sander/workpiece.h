#pragma once

#include <string>
#include <vector>

#include "core/managers/sound_types.h"
#include "engine/geometry/model.h"
#include "engine/render/material.h"

namespace Content::Sander {

/// Something to sand. It lies on y = 0 along z, from `kBack` to `kFront`; the disc takes it down to about z = -0.05,
/// and the hand rests on it behind that.
struct Workpiece {
    static constexpr float kFront = 0.37f;
    static constexpr float kBack = -0.55f;

    /// A closed solid and what it looks like, outside and in.
    struct Layer {
        Mesh (*build)();
        Material material;
    };

    std::string name;
    /// From the outside in.
    std::vector<Layer> layers;
    /// Where the hand rests.
    float height = 0.4f;
    std::vector<Color> dust;
    SoundTypes sound = SoundTypes::SanderMidObject;
};

Workpiece WoodenLog();
Workpiece Pencil();
Workpiece CandyStick();

}  // namespace Content::Sander

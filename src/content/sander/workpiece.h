#pragma once

#include <string>
#include <vector>

#include "core/managers/sound_types.h"
#include "engine/geometry/model.h"
#include "engine/render/material.h"

namespace Content::Sander {

inline constexpr float kFront = 0.37f;
inline constexpr float kBack = -0.55f;

/// Something to sand. It lies on y = 0 along z, from `kBack` to `kFront`; the disc takes it down to about z = -0.05,
/// and the hand rests on it behind that.
struct Workpiece {
    /// A closed solid and what it looks like, outside and in.
    struct Layer {
        std::function<Mesh()> build;
        Material material;
        /// A peel or wrapper tears off this far ahead of the disc, so that the inside shows.
        float setback = 0;
    };

    std::string name;
    /// From the outside in.
    std::vector<Layer> layers;
    /// Where the hand rests.
    float height = 0.4f;
    std::vector<Color> dust;
    SoundTypes sound = SoundTypes::SanderMidObject;
};

/// The setback of a peel.
inline constexpr float kPeeled = 0.11f;

/// Turns (radius, z) points about an axis at this height.
ModelPart& AddTurned(Model& model, float axisY, Contour profile, const Finish& finish,
                     const LatheOptions& options = {});
/// A layer that is one turned shape.
std::function<Mesh()> Turned(float axisY, Contour profile, Finish finish, LatheOptions options = {});
/// A layer that is one rounded box.
std::function<Mesh()> Block(Vector3 middle, Vector3 size, float radius, Finish finish);

Workpiece WoodenLog();
Workpiece Pencil();
Workpiece CandyStick();

Workpiece Watermelon();
Workpiece Lemon();
Workpiece Kiwi();
Workpiece Pineapple();
Workpiece DragonFruit();
Workpiece Avocado();
Workpiece Carrot();
Workpiece Cucumber();
Workpiece Salami();
Workpiece Cheese();
Workpiece SwissRoll();
Workpiece Chocolate();

Workpiece Crayon();
Workpiece Candle();
Workpiece Phone();
Workpiece Lipstick();
Workpiece Battery();
Workpiece Soap();
Workpiece Eraser();
Workpiece Firework();

}  // namespace Content::Sander

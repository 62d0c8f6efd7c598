/*
 * Builds the fixed body of the sander as one cached mesh, and apart from it the hub that turns.
 * Both are placed from kHub: the mesh is modelled with the hub at x = 0 and z = 0 and then shifted
 * there, while heights stay measured from the table's top. Moving kHub therefore moves the guard,
 * motor and spindle together.
 */
#include "content/sander/machine.h"

#include <fmt/core.h>

#include "content/common/stage.h"
#include "engine/geometry/model.h"
#include "engine/physics/rigid_body.h"
#include "minigames/sander/spinner_behaviour.h"
#include "minigames/sander/transform_cross_section_controller.h"

namespace Content::Sander {
namespace {

using namespace MiniGame::SpinningSander_Minigame::Scripts;
using namespace Palette;

// Its z is the limit that the level code also uses as the disc's plane, so the surface that is
// drawn and the depth where contact counts agree.
const Vector3 kHub{0.225f, 0.3f, TransformCrossSectionController::LIMIT_Z};

void AddTable(Model& model) {
    const Finish dark = Finish::Rubber(kInk.Lighter(0.12f));
    model.Add(Shape::RoundedBox({1.3f, 0.1f, 0.98f}, 0.04f), Finish(Color::Hex(0xE4EBFA), 0.6f, 0.15f))
        .At({0, -0.05f, -0.52f});
    model.Add(Shape::RoundedBox({1.16f, 0.012f, 0.05f}, 0.005f, 1), Finish::Steel(kSteel.Darker(0.25f)))
        .At({0, -0.002f, -0.88f});
    model.Add(Shape::Cylinder(0.065f, 0.48f), Finish::Steel())
        .At({0.48f, -0.33f, -0.82f})
        .Mirrored(Axis::X)
        .Repeated(2, {0, 0, 0.52f});
    // The feet reach down to y = -0.57 and the base's top is at kFloorY + 0.22 = -0.56, so they
    // sink in by 0.01. Mirroring and repeating turn one foot into four, under the legs above.
    model.Add(Shape::Cylinder(0.1f, 0.1f), dark)
        .At({0.48f, -0.52f, -0.82f})
        .Mirrored(Axis::X)
        .Repeated(2, {0, 0, 0.52f});
}

void AddHousing(Model& model, const Finish& paint) {
    // Points are radius and depth. The back plate lies at 0.06, behind the disc's plane, and the
    // rim from 0.72 to 0.8 comes forward to -0.05, which leaves a recess for discs of a radius
    // below 0.72.
    const Contour guard{{0, 0.06f}, {0.72f, 0.06f}, {0.72f, -0.05f}, {0.8f, -0.05f}, {0.8f, 0.2f}, {0, 0.24f}};
    model.Add(Shape::Lathe(guard, {.sides = 48, .rounding = 0.035f}), paint).Aimed(Math::kForward).At({0, kHub.y, 0});
    // A radius of 0.76 is the middle of the rim, and ten bolts stand 36 degrees apart.
    model.Add(Shape::Cylinder(0.028f, 0.03f, -1, 10), Finish::Steel())
        .Aimed(Math::kForward)
        .At({0, kHub.y + 0.76f, -0.052f})
        .Around(Axis::Z, 10, {0, kHub.y, 0});
    model.Add(Shape::Cylinder(0.42f, 0.7f, 0.1f), paint).Aimed(Math::kForward).At({0, kHub.y, 0.55f});
    model.Add(Shape::Torus(0.42f, 0.025f), Finish::Rubber(kInk.Lighter(0.12f)))
        .Aimed(Math::kForward)
        .At({0, kHub.y, 0.5f})
        .Repeated(3, {0, 0, 0.11f});
    model.Add(Shape::RoundedBox({0.6f, 0.7f, 0.6f}, 0.08f), paint).At({0, -0.28f, 0.45f});
}

void AddBase(Model& model, const Finish& paint) {
    model.Add(Shape::RoundedBox({1.56f, 0.2f, 2.1f}, 0.09f, 3), paint)
        .Subdivided(0.3f)
        .At({0, kFloorY + 0.12f, -0.17f});
    for (const auto& [x, color] : {std::pair{0.24f, kCoral}, {-0.02f, kYellow}}) {
        model.Add(Shape::Cylinder(0.1f, 0.03f), Finish::Steel()).At({x, kFloorY + 0.23f, -1.06f});
        model.Add(Shape::Cylinder(0.075f, 0.07f, 0.03f), Finish::Glossy(color)).At({x, kFloorY + 0.26f, -1.06f});
    }
}

}  // namespace

void AddMachine(SceneObject& parent, Color paint) {
    // The key has to tell apart machines that look different, so a new parameter that changes the
    // mesh must go into it too.
    const MeshPtr mesh = MeshCache::Get(fmt::format("sander/machine {} {} {}", paint.r, paint.g, paint.b), [paint] {
        Model model;
        AddTable(model);
        AddHousing(model, Finish(paint, 0.65f));
        AddBase(model, Finish(paint, 0.5f));
        return model.Baked(0.55f);
    });
    AddMesh(parent, "Machine", mesh, {kHub.x, 0, kHub.z});
}

SceneObject& AddSpindle(SceneObject& parent) {
    SceneObject& spindle = parent.AddChild("Spindle", kHub);
    // Without gravity and with its position frozen, the body can only turn, so pressure from the
    // workpiece cannot push the hub away.
    RigidBody& body = spindle.Add<RigidBody>();
    body.UseGravity = false;
    body.FreezePosition = glm::bvec3(true);
    SpinnerBehaviour& motor = spindle.Add<SpinnerBehaviour>();
    motor._body = body;
    motor._positiveAcceleration = 14;
    motor._negativeAcceleration = 6;
    motor._maxAngularVelocity = 13;
    return spindle;
}

}  // namespace Content::Sander

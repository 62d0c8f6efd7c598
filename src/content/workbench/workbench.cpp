/*
 * Builds a scene that shows the engine's features side by side: modelling kit, patterns, painting,
 * physics, effects and canvas. BuildScene sets the stage, then gives most helpers a child object
 * at its own spot, so that they place their pieces in local coordinates. The helpers only set
 * things up; the motion afterwards comes from a repeating tween, rigid bodies and a looping
 * animation.
 */
#include "content/workbench/workbench.h"

#include "content/common/effects.h"
#include "content/common/stage.h"
#include "content/workbench/canvas_samples.h"
#include "content/workbench/geometry_samples.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/geometry/model.h"
#include "engine/paint/paint_brush.h"
#include "engine/paint/paint_layer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/tween.h"

namespace Workbench {
namespace {

using namespace Content;
using namespace Palette;

MeshPtr Ball() {
    // The falling balls' SphereCollider repeats this radius, so the two must change together.
    return MeshCache::Get("workbench/ball", [] { return Shape::Sphere(0.4f); });
}

/// A ball for each pattern, cut open.
void AddPatterns(SceneObject& row) {
    for (const Pattern::Kind kind : EnumValues<Pattern::Kind>()) {
        const int index = static_cast<int>(kind);
        // Five to a row, so index 6 lands at x = -1, z = -1. Index 9 would land on the glass
        // ball's place.
        const Vector3 place(index % 5 - 2.0f, 0.4f, -(index / 5));
        const Pattern pattern{
            .kind = kind, .color = kCoral, .scale = kind == Pattern::Kind::Grit ? 40.0f : 8, .axis = Math::kUp};
        // The clip plane is in world space, hence the transform, and is worked out once: moving
        // the row later would leave the cut behind. It passes 0.12 above the ball's centre.
        const ClipPlane top{row.TransformPoint(place + Vector3(0, 0.12f, 0)), Math::kUp};
        const Material material{.color = kYellow, .pattern = pattern, .clip = top, .interior = {kWhite, pattern}};
        AddMesh(row, EnumName(kind), Ball(), place, Share(material));
    }
    AddMesh(row, "Glass", Ball(), {2, 0.4f, -1},
            Share(Material{.blend = Material::Blend::Alpha, .color = kBlue.WithAlpha(0.25f), .rim = kWhite}));
}

void AddPaintedPanel(SceneObject& corner) {
    const MeshPtr sheet = MeshCache::Get("workbench/panel", [] { return Shape::Grid({1.6f, 1.2f}); });
    SceneObject& panel = AddMesh(corner, "Panel", sheet, {0, 0.02f, 0}).Object();
    panel.Add<PaintableTexture>(sheet, glm::ivec2(128));
    panel.Add<PaintLayer>().Untouched = [](Vector2) { return kTeal; };
    SceneObject& arm = corner.AddChild("Arm");
    // Set off from the arm's axis, the brush draws a circle of radius 0.4 as the arm turns, which
    // stays within the 1.6 by 1.2 panel.
    arm.AddChild("Brush", {0.4f, 0, 0}).Add<PaintBrush>();
    Tween::Turn(arm, Math::kUp, 360, 3).Repeat();
}

void AddFallingBalls(SceneObject& corner) {
    // The box is 1 thick and centred at -0.5, so its top is the floor at y = 0.
    corner.Add<BoxCollider>(Vector3(20, 1, 20), Vector3(0, -0.5f, 0));
    for (int index = 0; index < 6; ++index) {
        // Whole division puts three balls in each of two rows. Ball 4 starts at (0, 3, 0.4); each
        // starts half a unit above the last, so they land in turn.
        MeshRenderer& ball =
            AddMesh(corner, "Ball", Ball(), {index % 3 * 0.4f - 0.4f, 1 + index * 0.5f, index / 3 * 0.4f});
        ball.tint = index % 2 ? kViolet : kGreen;
        // The radius is in the ball's local units. Scaled by 0.45 it is 0.18, so neighbours 0.4
        // apart start clear of each other.
        ball.Object().SetLocalScale(0.45f).Add<SphereCollider>(0.4f).Bounciness = 0.7f;
        ball.Object().Add<RigidBody>();
    }
}

void AddLights(SceneObject& corner) {
    SceneObject& star = corner.AddChild("Star", {0, 1, 0});
    star.Add<SpriteRenderer>(Materials::Sprite(Icons::kStar), Vector2(0.6f)).facesCamera = true;
    ParticleSystem& confetti = AddConfetti(corner, {}, 2);
    // The callback holds a reference to the particle system, which must therefore live as long as
    // the animator. Each one-second loop swells the star to 1.4 and fires the confetti at 0.3.
    corner.Add<Animator>().AddState(
        "Pulse", AnimationClip(1).Loop().Scale(star, {{0, 1}, {0.5f, 1.4f}, {1, 1}}).Call(0.3f, [&confetti] {
            confetti.Play();
        }));
    LineRenderer& line =
        corner.Add<LineRenderer>(Share(Material{.shading = Material::Shading::Unlit, .doubleSided = true}));
    // Makes the points local, so that the line moves with its corner.
    line.worldSpace = false;
    line.points = {{-0.5f, 0.1f, 0}, {-0.2f, 0.6f, 0}, {0.2f, 0.1f, 0}, {0.5f, 0.6f, 0}};
    line.endColor = kCoral;
}

}  // namespace

void BuildScene(SceneObject& root) {
    AddLoneStage(root, {.camera = {.target = {0, 0, -1.4f}, .distance = 15.5f, .pitch = 48}, .floorSize = 10},
                 Sweep(kLilac));
    // The kit's rows reach from z = 0.7 to 3.7, the patterns take -0.6 and -1.6, and the three
    // corners lie near -3.
    AddMesh(root, "Kit", KitSamplesMesh(), {0, 0, 2.2f});
    AddPatterns(root.AddChild("Patterns", {0, 0, -0.6f}));
    AddPaintedPanel(root.AddChild("Paint", {-1.5f, 0, -2.9f}));
    AddFallingBalls(root.AddChild("Physics", {0.1f, 0, -3}));
    AddLights(root.AddChild("Lights", {1.6f, 0, -3}));
    AddCanvasSamples(root);
}

}  // namespace Workbench

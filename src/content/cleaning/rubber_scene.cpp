/*
 * Builds the chalkboard game, in which an eraser rubs a drawing off a slate. `BuildRubber` is the
 * template that `RunAlone` instantiates: it adds the easel and the slate, then the holder with its
 * controller, and then the eraser as the controller's child. The eraser's `PaintBrush` works on
 * the slate's `PaintLayer`, while the input manager's events drive the dust and the sound.
 */
#include "content/cleaning/cleaning_scenes.h"
#include "content/common/effects.h"
#include "core/managers/sound_manager.h"
#include "engine/geometry/model.h"
#include "engine/paint/paint_brush.h"
#include "engine/paint/paint_layer.h"

namespace Content::Cleaning {
namespace {

using namespace Palette;

/// The slate lies at z = 0, over the places that the eraser can reach.
const Vector3 kSlateMiddle{0, 2, 0};
constexpr float kSlateSide = 4.2f;
constexpr int kChalkTexels = 384;
constexpr float kFloorY = -2.3f;
/// In use the eraser is 2.5 further forward than this, with its felt on the slate.
const Vector3 kHolderPlace{0, 0, -2.62f};

const StageSetup kStage{.camera = {.target = {0, 1.3f, 0}, .distance = 13, .pitch = 10, .yaw = -9},
                        .floor = {0, kFloorY, 2},
                        .floorSize = 14,
                        .sunYaw = 40,
                        .sunPitch = 36};

Mesh EaselMesh() {
    Model model;
    const Finish wood = Finish::Wood(Color::Hex(0xE09A55));
    // The opening is 4.1 across and the slate 4.2, so the frame covers 0.05 of the slate along
    // each side and no gap shows between them.
    const Contour opening = Outlines::Rectangle(Vector2(kSlateSide - 0.1f), 0.15f);
    model.Add(Shape::Extrude(Outlines::Rectangle(Vector2(kSlateSide + 0.5f), 0.35f), 0.3f, 0.08f, {opening}), wood)
        .At(kSlateMiddle);
    model.Add(Shape::Rod({1.2f, 4.7f, 0.3f}, {1.8f, kFloorY + 0.1f, 0.3f}, 0.15f), wood).Mirrored(Axis::X);
    model.Add(Shape::Rod({0, 4.2f, 0.4f}, {0, kFloorY + 0.1f, 2.6f}, 0.15f), wood);
    model.Add(Shape::RoundedBox({4.3f, 0.18f, 0.9f}, 0.08f), Finish::Glossy(kCoral)).At({0, -0.5f, -0.3f});
    for (const auto& [x, color] : {std::pair{-1.55f, kYellow}, {-0.75f, kWhite}})
        model.Add(Shape::Cylinder(0.09f, 0.62f), Finish::Matte(color)).Turned({0, 20, 90}).At({x, -0.32f, -0.5f});
    return model.Merged();
}

/// Its felt is towards -z, as the controller turns it half round.
Mesh EraserMesh() {
    Model model;
    // The felt spans z from -0.09 to 0.09 and the body behind it from 0.05 to 0.35, so the two
    // overlap and look joined. The star sits on the back, away from the slate.
    model.Add(Shape::RoundedBox({1.15f, 0.7f, 0.18f}, 0.07f), Finish::Matte(kWhite));
    model.Add(Shape::RoundedBox({1.2f, 0.75f, 0.3f}, 0.13f), Finish::Glossy(kOrange)).At({0, 0, 0.2f});
    model.Add(Shape::Extrude(Outlines::Rounded(Outlines::Star(0.27f, 0.14f), 0.03f), 0.05f, 0.015f), kWhite)
        .At({0, 0, 0.36f});
    return model.Merged();
}

void AddSlate(SceneObject& root) {
    // The mesh is asked for by name from a cache, as the template is instantiated again for each
    // level. The same mesh then goes to the renderer and to the paintable texture, which must
    // agree on its texture coordinates.
    const MeshPtr mesh = MeshCache::Get("cleaning/slate", [] {
        Model model;
        model.Add(Shape::Grid(Vector2(kSlateSide)), Finish::Matte(Color::Hex(0x24605A))).Turned({-90, 0, 0});
        return model.Merged();
    });
    SceneObject& slate = AddMesh(root, "Slate", mesh, kSlateMiddle).Object();
    // 384 texels over 4.2 units make about 91 to the unit, which sets how fine the rubbed edge can
    // be.
    slate.Add<PaintableTexture>(mesh, glm::ivec2(kChalkTexels));
    // Answers what colour the layer has at `uv` before it is rubbed, which is the drawing's own.
    // The lambda holds the texture, so the picture is loaded once for each slate and not at each
    // call.
    slate.Add<PaintLayer>().Untouched = [drawing =
                                             Texture::FromSvg("cleaning/chalk_drawing.svg", kChalkTexels)](Vector2 uv) {
        const Bitmap& bitmap = drawing->Pixels();
        // The conversion cuts off the fraction: in a picture 384 wide, 0.5 gives texel 192 and
        // 0.999 gives 383. `uv` must stay below 1, as 1 itself would give 384, one past the last.
        const glm::ivec2 texel(uv * Vector2(bitmap.size));
        const Bitmap::Pixel& pixel = bitmap.At(texel.x, texel.y);
        return Color{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
    };
}

/// Chalk dust and a soft rubbing sound, while the finger is down.
void AddRubbing(SceneObject& eraser, RubTheFenceInputManager& input) {
    ParticleSystem& dust = AddParticles(eraser, "Dust", {}, -Math::kUp,
                                        {.mesh = CrumbMesh(),
                                         .shape = EmitterShape::Box({1.1f, 0.1f, 0.6f}, 30),
                                         .lifetime = {0.4f, 0.8f},
                                         .speed = {0.2f, 0.8f},
                                         .size = {0.03f, 0.07f},
                                         .gravity = 4});
    // One crumb for each drag event, so the dust follows the movement and a resting finger raises
    // none. The subscriptions are tied to `dust`, which the lambda refers to.
    input.OnDrag.Subscribe(dust, [&dust](Vector3) { dust.Emit(1); });
    input.OnSelected.Subscribe(
        dust, [](Vector3) { SoundManager::PlayOneShot(SoundTypes::SanderSoftObject, 0.8f, true, true, 0.25f); });
    input.OnRelease.Subscribe(dust, [] { SoundManager::StopAll(true, 0.1f); });
}

MiniGameManager& BuildRubber(SceneObject& root) {
    auto& game = root.Add<RubTheFenceMiniGame>();
    AddMesh(root, "Easel", MeshCache::Get("cleaning/easel", EaselMesh));
    AddSlate(root);

    // Moved 2.5 forward from z = -2.62, the eraser's middle comes to -0.12; its felt, half of 0.18
    // thick, then ends 0.03 short of the slate.
    game._rubber = root.AddChild("Holder", kHolderPlace).Add<RubberController>();
    // The input manager must be assigned before `AddRubbing` below, which takes it from this
    // field.
    game._rubber->_inputManager = FurnishCleaner(game, kStage, kPeach, "Chalkboard", "Rub It Out!");
    const MeshPtr mesh = MeshCache::Get("cleaning/eraser", EraserMesh);
    SceneObject& eraser = AddMesh(game._rubber->Object(), "Eraser", mesh, {1.2f, -0.2f, 2.05f}).Object();
    game._rubber->_meshContainer = eraser.SetLocalEulerAngles({-70, 180, 0});
    PaintBrush& felt = eraser.Add<PaintBrush>();
    felt.Shape = BrushShape::Box;
    // Set by hand and not taken from the mesh: if the felt in `EraserMesh`, now 1.15 by 0.7 by
    // 0.18, changes size, this has to follow.
    felt.Reach = {0.68f, 0.48f, 0.25f};
    AddRubbing(eraser, *game._rubber->_inputManager);
    return game;
}

}  // namespace

void BuildRubberScene(SceneObject& root) {
    RunAlone(root, BuildRubber);
}

}  // namespace Content::Cleaning

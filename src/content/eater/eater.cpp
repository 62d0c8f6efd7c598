/*
 * Builds the game in which a monster eats a meal, on top of the sander game's stage and levels.
 * Each level is a sander level whose workpiece is food. BuildLevel lets the sander code set it up,
 * then quiets the disc's effects, puts the monster at the point of contact and adds the winning
 * scene. Camera shift and table belong to the stage and are shared by the levels.
 */
#include "content/eater/eater.h"

#include "content/common/effects.h"
#include "content/common/stage.h"
#include "content/eater/meals.h"
#include "content/eater/monster.h"
#include "content/sander/machine.h"
#include "content/sander/sander_level.h"
#include "core/managers/sound_manager.h"
#include "minigames/sander/zorbel_animator.h"
#include "minigames/sander/zorbel_sander_minigame_manager.h"

namespace Content::Eater {
namespace {

using namespace Palette;
using namespace MiniGame::SpinningSander_Minigame::Scripts;
using MiniGame::ZorbelSander_Minigame::ZorbelSander_Scripts::ZorbelSanderMinigameManager;
using Sander::kFloorY;

constexpr int kPrize = 70;
/// In line with the food, and a little in front of where it is bitten off.
const Vector3 kLip{0.36f, -0.04f, TransformCrossSectionController::LIMIT_Z - 0.1f};
/// Brings the monster, which stands further back than a disc, into the middle of the picture.
const Vector3 kCameraShift{0.48f, 0.42f, -0.24f};

// The meal is a function, so its workpiece is made when the level is built and not when the list
// is.
struct Course {
    Sander::Workpiece (*meal)();
    Color hide;
};

void AddTable(SceneObject& stage) {
    const Vector3 middle(kLip.x, 0, 0.2f);
    const MeshPtr legs = MeshCache::Get("eater/table", [] {
        Model model;
        const Contour stand{{0.36f, kFloorY}, {0.34f, kFloorY + 0.07f}, {0.07f, kFloorY + 0.14f}, {0.07f, -0.1f}};
        model.Add(Shape::Lathe(stand, {.rounding = 0.03f}), Finish::Glossy(kWhite));
        const Contour bottle{{0.07f, 0}, {0.07f, 0.2f}, {0.03f, 0.24f}, {0.01f, 0.34f}};
        for (const auto& [z, color] : {std::pair{0.3f, kCoral}, {0.12f, kYellow}})
            model.Add(Shape::Lathe(bottle, {.sides = 14, .rounding = 0.02f}), Finish::Glossy(color)).At({-0.42f, 0, z});
        return model.Merged();
    });
    const MeshPtr top = MeshCache::Get("eater/cloth", [] { return Shape::RoundedBox({1.1f, 0.12f, 1}, 0.05f, 3); });
    const Pattern check{
        .kind = Pattern::Kind::Checker, .color = kCoral.WithAlpha(0.75f), .scale = 3.2f, .origin = {0, -0.1f, 0}};
    AddMesh(stage, "Table", legs, middle);
    // The cloth is 0.12 thick and lowered by half of that, so its top is at height 0, where the
    // meals begin. The stand ends at -0.1, hidden inside it.
    AddMesh(stage, "Cloth", top, middle - Vector3(0, 0.06f, 0), Share(Material{.pattern = check}));
}

/// When the level is won, the hand lets go and the rest of the meal is swallowed whole.
void AddLastBite(LevelDataManager& level) {
    // The name must match the child that the sander level creates, and the result is used
    // unchecked, so this runs after Sander::BuildLevel.
    SceneObject& meal = *level.Object().Find("Workpiece");
    ParticleSystem& confetti = AddConfetti(level.Object(), kLip + Vector3(0, 0.6f, 0), 2.4f);
    level.Controller->OnFinished.Subscribe(level, [&level, &meal, &confetti](bool isSuccess) {
        if (!isSuccess) return;
        level.HandBehaviour->Animator->SetTrigger("Withdraw");
        Tween::MoveLocal(meal, Axis::Z, 0.75f, 0.4f).Ease(Ease::InBack).OnComplete([&meal] {
            meal.SetActive(false);
            SoundManager::PlayOneShot(SoundTypes::EatSound);
        });
        // Counted from the win, not from the swallow: the meal is gone after 0.4 seconds, and the
        // cheer follows 0.6 seconds later.
        Delay(level, 1, [&confetti] {
            confetti.Play();
            SoundManager::PlayOneShot(SoundTypes::Aaahhh);
        });
    });
}

LevelDataManager& BuildLevel(SceneObject& root, const Course& course) {
    LevelDataManager& level = Sander::BuildLevel(root, course.meal());
    TransformCrossSectionController& contact = *level.Controller->_crossSectionController;
    // The monster makes its own noise, and there is no disc to smear.
    contact._particleController->_useSound = false;
    // Contact still gets a painter to work with, but one on an empty object of its own.
    contact._painterController = root.AddChild("NoSmear").Add<PainterController>();
    for (const Handle<ParticleSystem>& crumbs : contact._particleController->_particles)
        crumbs->SetRate(crumbs->Rate() / 3);

    Animator& monster = AddMonster(root, kLip, kFloorY, course.hide);
    // The animator reads the contact and drives the monster, so it needs both handles.
    level.Zorbel = monster.Object().Add<ZorbelAnimator>();
    level.Zorbel->_crossSectionController = contact;
    level.Zorbel->_animator = monster;
    AddLastBite(level);
    return level;
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<ZorbelSanderMinigameManager>();
    manager._gameScore = kPrize;
    manager._hasFailScreen = true;
    manager._light.CustomSkyBox = Sweep(Color::Hex(0xFFE38F));
    for (const Course& course : {Course{HotDog, kViolet}, {IceLolly, Color::Hex(0x45CF8A)}, {SushiRoll, kBlue}})
        manager._levelData.push_back(
            [course](SceneObject& level) -> LevelDataManager& { return BuildLevel(level, course); });
    return manager;
}

void BuildScene(SceneObject& root) {
    SpinningSanderBridgingManager& bridge = Sander::AddSanderStage(root);
    SceneObject& stage = bridge.Object();
    // With false the camera keeps its local pose, so the rig's offset really moves the view.
    // Holding its place in the world would cancel the shift.
    bridge.Camera->Object().SetParent(stage.AddChild("CameraRig", kCameraShift), false);
    AddTable(stage);
    Sander::AddPushHint(bridge);
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::ZorbelSander, BuildManager, BuildScene};
}

}  // namespace Content::Eater

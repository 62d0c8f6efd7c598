/*
 * Fits out a surface cleaner with its stage and plays it level after level. `RunAlone`
 * instantiates the template, hands the copy and a level index to a `Manipulator`, and on
 * `Finished` disposes of the copy and calls itself with the next index. `FurnishCleaner` is called
 * by the templates while they build.
 */
#include "content/cleaning/cleaning_scenes.h"

#include "content/common/sound.h"
#include "content/prototypes/prototypes.h"
#include "core/framework/manipulator.h"

namespace Content::Cleaning {
namespace {

/// It holds only the bridge: a cleaner's template brings everything else.
constexpr const char* kBridgeScene = "CleanSurface";

}  // namespace

RubTheFenceInputManager& FurnishCleaner(SurfaceCleaningBase& game, const StageSetup& stage, Color backdrop,
                                        std::string title, std::string caption) {
    SceneObject& root = game.Object();
    game._miniGameSceneName = kBridgeScene;
    game._rubTheFenceCamera = AddCamera(root, stage.camera);
    game._miniGameCanvas = AddPrototypeCanvas(root, std::move(title), std::move(caption), {420, 0});
    game._light.CustomSun = AddSun(root, stage);
    game._light.CustomSkyBox = Sweep(backdrop);
    AddFloor(root, stage.floor, stage.floorSize);
    return AddTouchInput<RubTheFenceInputManager>(*game._miniGameCanvas);
}

void RunAlone(SceneObject& root, const Template<MiniGameManager>& cleaner, int levelIndex) {
    // `RunAlone` comes through here again for each level, so the sound manager and the bridge
    // scene are set up only if they are not there yet.
    if (!SoundManager::Instance()) AddSound(root).Initialize();
    if (!Scenes::IsRegistered(kBridgeScene))
        Scenes::Register(kBridgeScene,
                         [](SceneObject& scene) { scene.AddChild("Bridge").Add<CleanSurfaceBridgingManager>(); });

    Build([&] {
        MiniGameManager& game = Instantiate(cleaner, root);
        auto& manipulator = game.Object().Add<Manipulator>();
        manipulator._manager = game;
        manipulator._miniGameLevelIndex = levelIndex;
        // The event's arguments are ignored: whatever they report, the next level follows. The
        // template and the index are captured by value, since this call has returned by then.
        game.Finished.SubscribeOnce(root, [&root, &game, cleaner, levelIndex](bool, const AnalyticParameters&) {
            game.Dispose([&root, &game, cleaner, levelIndex] {
                // The old copy is hidden and destroyed only once `Dispose` has called back, and
                // before the next one is made below the same root.
                game.Object().SetActive(false).Destroy();
                RunAlone(root, cleaner, levelIndex + 1);
            });
        });
    });
}

}  // namespace Content::Cleaning

/*
 * Makes the entry of a sander with a single disc and three levels of one workpiece each. The entry
 * holds two functions, one for the manager and one for the scene, and neither runs until it is
 * given a root.
 */
#include "content/common/stage.h"
#include "content/sander/machine.h"
#include "content/sander/sander_level.h"
#include "content/sander/sanders.h"
#include "minigames/sander/spinning_sander_minigame_manager.h"

namespace Content::Sander {
namespace {

constexpr int kPrize = 70;

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<SpinningSanderMinigameManager>();
    manager._gameScore = kPrize;
    manager._hasFailScreen = true;
    manager._light.CustomSkyBox = Sweep(Palette::kPeach);
    for (const auto workpiece : {WoodenLog, Pencil, CandyStick}) {
        // Captures the workpiece function by value, as the loop variable is gone when the level is
        // built. AddShowOff comes second because it searches the finished level for its workpiece.
        manager._levelData.push_back([workpiece](SceneObject& object) -> LevelDataManager& {
            LevelDataManager& level = BuildLevel(object, workpiece());
            AddShowOff(level);
            return level;
        });
    }
    return manager;
}

void BuildScene(SceneObject& root) {
    SceneObject& stage = AddSanderStage(root).Object();
    AddMachine(stage, Palette::kTeal);
    AddDisc(AddSpindle(stage), Color::Hex(0xE8553F), Color::Hex(0xFFB08A));
}

}  // namespace

MiniGameEntry SpinningSander() {
    return {MiniGameTypes::SpinningSander, BuildManager, BuildScene};
}

}  // namespace Content::Sander

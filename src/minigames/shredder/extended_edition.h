#pragma once

#include "minigames/shredder/shredder_machine_minigame_manager.h"

/// The shredder with several objects in a level. Only the last one decides it.
namespace MiniGame::ShredderMachine_Minigame_ExtendedVersion::ShredderMachine_Scripts {

using Shredder::PieceType;
using Shredder::ShreddedObjectPieceBehaviour;
using Shredder::ShredderMachineBehaviour;
using Shredder::ShredderMachineBridgingManager;
using Shredder::ShredderMachineInputManager;

class ShreddedObjectController : public Shredder::ShreddedObjectController {
protected:
    float StartHeight() const override { return Object().LocalPosition().y; }
    bool MayPassFailLine() const override { return CanvasBarBehaviour->Finished; }
};

/// One stage of a level.
struct LevelObject {
    Handle<Shredder::ShreddedObjectController> ObjectController;
    Handle<Shredder::HandBehaviour> HandBehaviour;
    Handle<::Animator> Animator;
};

/// The object, hand and animator that it inherits are those of the present stage.
class ShredderMachineLevelManager : public Shredder::ShredderMachineLevelManager {
public:
    /// The world height at which a stage is played.
    static constexpr float kPlayHeight = 1.3f;

    // Set by the scene.
    /// In the order of play; at least two.
    std::vector<LevelObject> _levelObjects;

    Event<int> GainScoreOnStage;

    /// Also starts the first stage.
    void Initialize(ShredderMachineInputManager& inputManager, ShredderMachineBehaviour& machineBehaviour) override;

private:
    /// Ends the present stage with this result.
    void SetCurrentObj(bool success);
    void SetReferences();
    void HandleObjActivations(SceneObject& outgoing);
    void PrepareStage();
    void BeginStage();

    Handle<ShredderMachineInputManager> _input;
    Handle<ShredderMachineBehaviour> _shredderMachineBehaviour;
    std::size_t _currentIndex = 0;
};

class ShredderMachineMinigameManager : public Shredder::ShredderMachineMinigameManager {
protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager& bridgingManager) override;

private:
    void GainScoreOnStage(int value) { GainScore(value, FeedbackType::SmallFeedback); }
};

}  // namespace MiniGame::ShredderMachine_Minigame_ExtendedVersion::ShredderMachine_Scripts

namespace ExtendedShredder = MiniGame::ShredderMachine_Minigame_ExtendedVersion::ShredderMachine_Scripts;

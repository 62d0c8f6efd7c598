/*
 * Plays the stages of a level one after another on the same bar, finger input and machine.
 * `SetReferences` points the inherited handles at the stage in `_currentIndex`, `PrepareStage`
 * makes it visible, and `BeginStage` lets the finger move it. Its `OnFinished` calls
 * `SetCurrentObj`, which either reports the level's result or swaps the objects and begins the
 * next stage.
 */
#include "minigames/shredder/extended_edition.h"

#include "core/managers/game_data_manager.h"

namespace MiniGame::ShredderMachine_Minigame_ExtendedVersion::ShredderMachine_Scripts {
namespace {

constexpr int kStageScore = 90;
constexpr float kExitX = 7;
constexpr float kExitSeconds = 0.7f;
constexpr float kEntrySeconds = 0.3f;

}  // namespace

void ShredderMachineLevelManager::Initialize(ShredderMachineInputManager& inputManager,
                                             ShredderMachineBehaviour& machineBehaviour) {
    if (_levelObjects.size() < 2) throw std::logic_error("an extended shredder level needs at least two stages");
    _input = inputManager;
    _shredderMachineBehaviour = machineBehaviour;
    // A hurt from an earlier attempt adds no plaster in this edition.
    GameDataManager::SetIsHandHurt(false);
    // Must come first, as the two calls below work through the handles it sets.
    SetReferences();
    PrepareStage();
    BeginStage();
}

void ShredderMachineLevelManager::SetCurrentObj(bool success) {
    // Both ties are made anew for each stage by `PutInPlay`; cutting them keeps the outgoing
    // object from stopping the machine or stilling the next stage's hand.
    ObjectController->StopMachine.UnsubscribeAll(*_shredderMachineBehaviour);
    ObjectController->ShakeHand.UnsubscribeAll(*this);
    // With three stages, indices 0 and 1 move on whatever the result, and index 2 reports its own
    // result as the level's.
    if (_currentIndex + 1 == _levelObjects.size()) {
        OnLevelComplete.Raise(success);
        return;
    }
    if (success) GainScoreOnStage.Raise(kStageScore);
    // Set before `PrepareStage` calls `CheckForActivationNextPlaster`, so this stage's result is
    // already recorded by then.
    GameDataManager::SetIsHandHurt(!success);
    // Taken before `SetReferences` points `ObjectController` at the next stage.
    SceneObject& outgoing = ObjectController->Object();
    ++_currentIndex;
    SetReferences();
    HandleObjActivations(outgoing);
}

void ShredderMachineLevelManager::SetReferences() {
    const LevelObject& stage = _levelObjects[_currentIndex];
    ObjectController = stage.ObjectController;
    HandBehaviour = stage.HandBehaviour;
    Animator = stage.Animator;
}

void ShredderMachineLevelManager::HandleObjActivations(SceneObject& outgoing) {
    // The old object slides out for 0.7 s and only then does the new one appear and move to its
    // height for 0.3 s, so play resumes about a second after a stage ends.
    Tween::Move(outgoing, Axis::X, kExitX, kExitSeconds).Ease(Ease::InCubic).OnComplete([this, &outgoing] {
        outgoing.SetActive(false);
        PrepareStage();
        Tween::Move(ObjectController->Object(), Axis::Y, kPlayHeight, kEntrySeconds)
            .Ease(Ease::InBack)
            .OnComplete([this] { BeginStage(); });
    });
}

void ShredderMachineLevelManager::PrepareStage() {
    CanvasBarBehaviour->InitializeBar();
    HandBehaviour->CheckForActivationNextPlaster();
    ObjectController->Object().SetActive(true);
}

// Runs after the entry move, because `PutInPlay` subscribes the object to the finger and takes the
// bar's start mark from its height at that moment. Called earlier, a drag would compete with the
// tween.
void ShredderMachineLevelManager::BeginStage() {
    PutInPlay(*_input, *_shredderMachineBehaviour);
    ObjectController->OnFinished.SubscribeOnce(*this, &ShredderMachineLevelManager::SetCurrentObj);
}

void ShredderMachineMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex,
                                                                   MiniGameSceneBridgingManager& bridgingManager) {
    Shredder::ShredderMachineMinigameManager::OnJustBeforeMiniGameActivated(minigameLevelIndex, bridgingManager);
    // Looks up this edition's level manager, since the inherited type has no `GainScoreOnStage`.
    auto& level = _currentLevel->Object().Require<ShredderMachineLevelManager>();
    level.GainScoreOnStage.Subscribe(*this, &ShredderMachineMinigameManager::GainScoreOnStage);
}

}  // namespace MiniGame::ShredderMachine_Minigame_ExtendedVersion::ShredderMachine_Scripts

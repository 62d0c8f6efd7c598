/*
 * A level passes through `Prepare`, then `TakeControl`, and its result through `NoteResult` and
 * either `Fail` or a delayed finish. `Prepare` must come first, because the controller uses the
 * bar it assigns on drags and releases.
 */
#include "minigames/sander/sander_minigame_base.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {
namespace {

constexpr float kFinishSeconds = 0.5f;

}  // namespace

LevelDataManager& SanderMinigameBase::Prepare(LevelDataManager& level) {
    // A template without a hand borrows one from the manager's children. There may be none, so
    // later uses check again.
    if (!level.HandBehaviour) level.HandBehaviour = Object().GetInChildren<HandBehaviour>();
    if (level.HandBehaviour) level.HandBehaviour->CheckForActivationNextPlaster();
    level.Controller->CanvasBarBehaviour = SanderBridge().CanvasBarBehaviour;
    return level;
}

// `Steering::Off` leaves the object only its push in depth, with no sideways movement.
void SanderMinigameBase::TakeControl(LevelDataManager& level, Steering steering) {
    level.Controller->Initialize(*SanderBridge().InputManager, _camera->Object().Get<Animator>(), *_camera,
                                 steering == Steering::On);
}

void SanderMinigameBase::Teach(TutorialHandler::TutorialType type) {
    SanderBridge().TutorialHandler->ShowTutorial(0, *_camera, GameType(), type);
    SanderBridge().InputManager->OnSelected.SubscribeOnce(*SanderBridge().TutorialHandler,
                                                          &TutorialHandler::StopTutorial);
}

void SanderMinigameBase::ShowSelectedDisc() {
    const std::vector<Handle<SceneObject>>& discs = SanderBridge()._spinners;
    for (const Handle<SceneObject>& disc : discs) disc->SetActive(false);
    // `at` throws if the selected item has no disc in the list.
    discs.at(RewardedObjectManager::GetSelectedItem(GameType()))->SetActive(true);
}

void SanderMinigameBase::NoteResult(bool isSuccess) {
    VibrationManager::StopAllHaptics();
    VibrationManager::StopContinuousHaptic();
    // Success clears the flag, so only a failed attempt earns a plaster at the next `Prepare`.
    GameDataManager::SetIsHandHurt(!isSuccess);
}

// Call after `NoteResult`, which stops all haptics and would cut this vibration short. The hurt
// animation vibrates by itself, hence the either-or.
void SanderMinigameBase::Fail(LevelDataManager& level) {
    level.HandBehaviour ? level.HandBehaviour->PlayHandHurtAnim() : VibrationManager::Vibrate(HapticTypes::Failure);
    OpenRewardedPopup();
}

void SanderMinigameBase::EndWith(LevelDataManager& level) {
    level.Controller->OnFinished.SubscribeOnce(*this, [this, level = Handle(level)](bool isSuccess) {
        NoteResult(isSuccess);
        if (!isSuccess) return Fail(*level);
        VibrationManager::Vibrate(HapticTypes::Success);
        // The win is reported half a second after the result, whereas a failure opens its popup at
        // once.
        Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
    });
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts

/*
 * Turns finger events into the motion of the scrubbing tool. The handlers only set a target
 * position and the running state, while Update eases the tool towards that target each frame.
 * Initialize records the home position that a release returns to. At the end of a level, tweens
 * take over from Update and the last of them hands control to the current level.
 */
#include "minigames/cleaning/rub_the_fence_player.h"

#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "minigames/cleaning/rub_the_fence_mini_game_manager.h"

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts {
namespace {

constexpr float kLeaveDelay = 0.5f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kTurnSeconds = 0.6f;

}  // namespace

void RubTheFencePlayer::Initialize(int levelIndex) {
    isControllable = false;
    // Home is wherever the tool stands at this moment, so this has to run while it is at rest.
    _targetMovementPosition = _initialPosition = Object().LocalPosition();
    _particle = AtLevel(_particles, levelIndex);
    _particle->Object().SetActive(true);
}

void RubTheFencePlayer::Start() {
    _inputManager->OnSelected.Subscribe(*this, &RubTheFencePlayer::OnSelected);
    _inputManager->OnDrag.Subscribe(*this, &RubTheFencePlayer::OnDrag);
    _inputManager->OnRelease.Subscribe(*this, &RubTheFencePlayer::OnRelease);
}

void RubTheFencePlayer::OnSelected(Vector3) {
    isControllable = true;
    _targetMovementPosition = Object().LocalPosition();
    SetIsRunning(true);
    VibrationManager::Vibrate(HapticTypes::LightImpact);
}

void RubTheFencePlayer::OnDrag(Vector3 ratio) {
    // The target is measured from the parent's origin, not from home: a ratio of 0.5 gives x =
    // 0.95 * 0.5 = 0.475. Its z stays as it was when the finger went down.
    _targetMovementPosition.x = ratio.x * _maxClampX;
    _targetMovementPosition.y = ratio.y * _maxClampY;
}

void RubTheFencePlayer::OnRelease() {
    SetIsRunning(false);
    // isControllable stays true after a release, since it is Update that carries the tool home.
    _targetMovementPosition = _initialPosition;
}

void RubTheFencePlayer::SetIsRunning(bool running) {
    _collider->SetEnabled(true);
    _isRunning = running;
    TriggerPlayAnim(running);
}

void RubTheFencePlayer::TriggerPlayAnim(bool play) {
    _anim->SetTrigger(play ? "Play" : "Stop");
}

void RubTheFencePlayer::Update() {
    if (!isControllable) return;
    Object().SetLocalPosition(Math::SmoothDamp(Object().LocalPosition(), _targetMovementPosition, velocity,
                                               _smoothDampTime, Clock::DeltaTime()));
}

void RubTheFencePlayer::PlayParticle() {
    _particle->Stop();
    _particle->Play();
}

void RubTheFencePlayer::LevelCompleted() {
    isControllable = false;
    // OnSelected is the one handler that sets isControllable again. Without it a late drag may
    // still change the target, but Update no longer acts on it and cannot pull against the tweens.
    _inputManager->OnSelected.UnsubscribeAll(*this);
    Tween::Move(Object(), _levelEndTransform->Position(), kLeaveSeconds).Delay(kLeaveDelay);
    // The turn ends at 1.1 seconds and the move at 1.0, so completion hangs on the turn, the later
    // of the two.
    Tween::Rotate(Object(), _levelEndTransform->EulerAngles(), kTurnSeconds).Delay(kLeaveDelay).OnComplete([] {
        RubTheFenceMiniGameManager::Instance->CurrentLevel->CompleteLevel();
    });
}

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts

/*
 * Ties the chewing to the contact events of the cross-section controller: entering starts the
 * sound and the "Eat" animation, leaving fades the sound and returns to "Idle". `End` cuts both
 * ties before it plays the last animation.
 */
#include "minigames/sander/zorbel_animator.h"

#include "core/managers/sound_manager.h"
#include "engine/animation/animator.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {
namespace {

constexpr float kLowestPitch = 0.9f;
constexpr float kHighestPitch = 1.1f;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void ZorbelAnimator::Start() {
    _crossSectionController->ContactEntered.Subscribe(*this, &ZorbelAnimator::Eat);
    _crossSectionController->ContactExited.Subscribe(*this, &ZorbelAnimator::Idle);
}

void ZorbelAnimator::Eat() {
    SoundManager::PlayOneShotWithRandomPitch(_currentSound, kLowestPitch, kHighestPitch, true, true);
    _animator->SetTrigger("Eat");
}

void ZorbelAnimator::Idle() {
    // Must name the sound that `Eat` started, which is why both use `_currentSound`.
    SoundManager::StopSound(_currentSound, true, kFadeSeconds);
    _animator->SetTrigger("Idle");
}

void ZorbelAnimator::End() {
    // The food may still move, but must not start the chewing and its looping sound again.
    _crossSectionController->ContactEntered.UnsubscribeAll(*this);
    // Without this, food drawing back later would set "Idle" over the "End" trigger below.
    _crossSectionController->ContactExited.UnsubscribeAll(*this);
    _animator->SetTrigger("End");
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts

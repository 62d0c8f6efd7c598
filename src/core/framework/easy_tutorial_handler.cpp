/*
 * Shows the tutorial hand after a delay, through a single pending timer that all methods share.
 */
#include "core/framework/easy_tutorial_handler.h"

namespace GameMechBehaviours::Tutorial {

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
    _pendingShow.Cancel();
    // An index out of range throws only when the delay ends.
    _pendingShow = Delay(*this, delay,
                         [this, index] { TutorialManager::ShowHand(_tutorialPhases.at(index).ToHandMovementData()); });
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, Handle<Camera> camera, float delay) {
    _pendingShow.Cancel();
    TutorialManager::HandMovementData movement = _tutorialPhases.at(index).ToHandMovementData();
    // Changes a copy, so the phase keeps its own camera.
    movement.RenderingCam = camera;
    _pendingShow = Delay(*this, delay, [movement] { TutorialManager::ShowHand(movement); });
}

void EasyTutorialHandler::Finish() {
    // Otherwise a waiting show would bring the hand back.
    _pendingShow.Cancel();
    TutorialManager::HideHand();
}

}  // namespace GameMechBehaviours::Tutorial

/*
 * Shows the hand once for each game type, with a settings key as the memory. A single tutorial
 * shows one phase, while a double one keeps rescheduling `Alternate` through `_delayTween` until
 * `StopTutorial` cancels it.
 */
#include "minigames/sander/tutorial_handler.h"

#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "engine/storage/settings.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {
namespace {

constexpr const char* kShownKeyPrefix = "__SPINNINGSANDERTUTORIALSHOW__";
constexpr float kPhaseSeconds = 1;

}  // namespace

void TutorialHandler::ShowTutorial(int /*index*/, Camera& cam, MiniGameTypes type, TutorialType tutorialType) {
    _camera = cam;
    // Stored before the early return, so `SetPassed` has a key even when the hand is not shown
    // again.
    _prefName = kShownKeyPrefix + EnumName(type);
    if (Settings::GetInt(_prefName) == 1) return;
    // Marked as shown at the start, not at the end: a tutorial that is broken off does not come
    // back.
    Settings::SetInt(_prefName, 1);
    _tutoPlaying = true;
    if (tutorialType == TutorialType::Single) _easyTutorialHandler->ShowWithCustomCamera(0, cam, 0);
    if (tutorialType == TutorialType::Double) Alternate(1, 2);
    Started.Raise();
}

void TutorialHandler::Alternate(int phase, int nextPhase) {
    _easyTutorialHandler->Finish();
    _delayTween.Cancel(false);
    _easyTutorialHandler->ShowWithCustomCamera(phase, *_camera, 0);
    // The arguments swap places on each round: (1, 2) schedules (2, 1), which schedules (1, 2)
    // again.
    _delayTween = Delay(*this, kPhaseSeconds, [this, phase, nextPhase] { Alternate(nextPhase, phase); });
}

void TutorialHandler::StopTutorial() {
    // With no tutorial started, `Stopped` is not raised either.
    if (!_tutoPlaying) return;
    _delayTween.Cancel(false);
    _easyTutorialHandler->Finish();
    Stopped.Raise();
}

void TutorialHandler::SetPassed() {
    if (_prefName.empty()) return;
    Settings::SetInt(_prefName, 1);
    Settings::Flush();
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts

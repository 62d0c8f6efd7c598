/*
 * Creates the level, starts its tool after a second and compares the count of wood left with the
 * level's limits. CreateLevel must run before Init, which uses the level. A low count sends the
 * tool away, and its completion raises the score at once and the finish half a second later.
 */
#include "minigames/plane/japanese_plane_controller.h"

#include "core/framework/template_shelf.h"
#include "engine/paint/change_counter.h"
#include "engine/time/tween.h"

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {
namespace {

constexpr float kStartSeconds = 1;
constexpr float kFinishSeconds = 0.5f;

}  // namespace

void JapanesePlaneController::CreateLevel(int levelIndex) {
    _currentLevel = Instantiate(AtLevel(_levels, levelIndex), Object());
}

void JapanesePlaneController::Init() {
    // The tool's Init reads this instance, so it must be set before the level is initialised.
    Instance = this;
    _currentLevel->Initialize(*_cameraLookAt);
    ToolController& tool = *_currentLevel->_toolController;
    tool.OnComplete.SubscribeOnce(*this, &JapanesePlaneController::OnFinishMiniGame);
    Delay(tool, kStartSeconds, [&tool] { tool.Control_Enabled(); });
}

void JapanesePlaneController::FinishBelow(int count) {
    // A count equal to the limit does not finish. Later calls below it are harmless, as the tool
    // leaves only once.
    if (_currentLevel->_paintCounter->Count() < count) _currentLevel->_toolController->LevelFinished();
}

void JapanesePlaneController::OnFinishMiniGame() {
    _currentLevel->_toolController->Control_Disabled();
    OnScore.Raise();
    Delay(*this, kFinishSeconds, [this] { OnFinish.Raise(); });
}

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts

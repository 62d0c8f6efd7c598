/*
 * Sets up a soap level and ends the game once its last layer is gone. `InitLevel` connects knife,
 * layers and plane; the soap controller later calls `FinishLevel`, which blocks further drags and
 * raises `LevelFinished`, and the manager finishes with a win half a second later.
 */
#include "minigames/soap/soap_cutting_manager.h"

namespace {

constexpr float kFinishSeconds = 0.5f;

}  // namespace

void Soap_LevelData::InitLevel(SoapCutting_InputManager& input) {
    _knife->Init(input, *_plane);
    _soap->Init(*this);
    _plane->Init();
}

void Soap_LevelData::FinishLevel() {
    _knife->LevelCompleted();
    LevelFinished.Raise();
}

void SoapCutting_Manager::OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) {
    Soap_LevelData& level = InstantiateLevel(_levels, minigameLevelIndex);
    level.InitLevel(*Bridge<SoapCutting_BridgingManager>().InputManager);
    level.LevelFinished.Subscribe(*this, &SoapCutting_Manager::FinishGame);
}

void SoapCutting_Manager::FinishGame() {
    Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
}

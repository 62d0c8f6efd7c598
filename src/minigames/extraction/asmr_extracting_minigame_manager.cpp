/*
 * Runs an extraction level from setup to win. The level manager collects the pieces under each
 * part, counts them and listens to each; when the last is extracted it raises OnLevelFinish. The
 * minigame manager instantiates the level, waits for that event, puts the tool away and ends the
 * game after a pause.
 */
#include "minigames/extraction/asmr_extracting_minigame_manager.h"

#include "core/managers/vibration_manager.h"
#include "engine/render/camera.h"

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated {
namespace {

constexpr float kFinishSeconds = 1;

}  // namespace

void ASMR_ExtractingLevelManager::Initialize(ASMR_ExtractingInputManager& inputManager, Camera& camera) {
    for (ObjectPart& part : ObjectBehaviour->PartParents) {
        for (auto* piece : part.Parent->GetAllInChildren<ASMR_ExtractingPieceBehaviour>()) {
            part.PartPieces.push_back(piece);
            ++_totalExtractables;
            piece->Initialize();
            piece->OnExtracted.Subscribe(*this, &ASMR_ExtractingLevelManager::Extraction);
            // The handler holds a reference to the part, so PartParents must not be resized or
            // reordered while pieces can still be extracted.
            piece->OnExtracted.Subscribe(*ObjectBehaviour, [&part] { part.OnPieceExtracted(); });
        }
    }
    ExtracterBehaviour->Initialize(inputManager, camera);
    // Runs after the loop, when each part already has its list of pieces.
    ObjectBehaviour->Initialize();
}

void ASMR_ExtractingLevelManager::Extraction() {
    // Equality raises the event once. It relies on each piece reporting a single time, and on the
    // level having at least one piece.
    if (++_extractionCount == _totalExtractables) OnLevelFinish.Raise();
}

void ASMR_ExtractingMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex,
                                                                   MiniGameSceneBridgingManager&) {
    auto& bridge = Bridge<ASMR_ExtractingBridger>();
    _currentLevel = Instantiate(AtLevel(bridge.Levels, minigameLevelIndex), bridge.Object());
    _currentLevel->Initialize(*bridge.InputManager, *bridge.MinigameCamera());
    _currentLevel->OnLevelFinish.SubscribeOnce(*this, &ASMR_ExtractingMinigameManager::OnFinish);
}

void ASMR_ExtractingMinigameManager::OnFinish() {
    // Input ends at once, so the finger cannot move the tool during the second before the game
    // closes.
    _currentLevel->ExtracterBehaviour->Dispose();
    VibrationManager::Vibrate(HapticTypes::Success);
    Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated

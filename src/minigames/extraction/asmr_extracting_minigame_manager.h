#pragma once

#include "core/framework/mini_game_manager.h"
#include "minigames/extraction/asmr_extracting_object_behaviour.h"

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated {

/// The root of a level template: one object and its tool.
class ASMR_ExtractingLevelManager : public Component {
public:
    // Set by the scene.
    Handle<ASMR_ExtractingObjectBehaviour> ObjectBehaviour;
    Handle<ASMR_ExtracterBehaviour> ExtracterBehaviour;

    /// The last piece is out.
    Event<> OnLevelFinish;

    void Initialize(ASMR_ExtractingInputManager& inputManager, Camera& camera);
    /// Counts one more piece as out.
    void Extraction();

private:
    int _extractionCount = 0;
    int _totalExtractables = 0;
};

class ASMR_ExtractingBridger : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    std::vector<Template<ASMR_ExtractingLevelManager>> Levels;
    Handle<ASMR_ExtractingInputManager> InputManager;

    Handle<::Camera> MinigameCamera() const { return Camera; }
    Handle<::Canvas> MinigameCanvas() const { return Canvas; }
};

/// Get every seed out with a knife or a spoon. It cannot be failed.
class ASMR_ExtractingMinigameManager : public MiniGameManager {
public:
    bool IsMultitouchOn() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager& bridgingManager) override;
    void OnJustAfterMiniGameActivated() override { _currentLevel->ExtracterBehaviour->ActivateInput(); }

private:
    void OnFinish();

    Handle<ASMR_ExtractingLevelManager> _currentLevel;
};

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated

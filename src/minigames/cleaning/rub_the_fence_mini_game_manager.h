#pragma once

#include "core/framework/mini_game_manager.h"
#include "minigames/cleaning/rub_the_fence_level_data.h"
#include "minigames/cleaning/rub_the_fence_player.h"
#include "minigames/cleaning/rubber_controller.h"

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts {

class CleanSurfaceBridgingManager : public MiniGameSceneBridgingManager {};

/// What the two surface cleaners share: their template, not their scene, holds the camera and the canvas.
class SurfaceCleaningBase : public MiniGameManager {
public:
    // Set by the scene.
    Handle<Camera> _rubTheFenceCamera;
    Handle<Canvas> _miniGameCanvas;

    Handle<Camera> MiniGameCamera() const override { return _rubTheFenceCamera; }
    Handle<Canvas> MiniGameCanvas() const override { return _miniGameCanvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void FinishGame(bool value) { FinishMiniGame(value); }
};

/// Scrub the grains of dirt off a surface. It cannot be failed.
class RubTheFenceMiniGameManager : public SurfaceCleaningBase {
public:
    static inline Handle<RubTheFenceMiniGameManager> Instance;

    // Set by the scene.
    /// Already in place, and hidden.
    std::vector<Handle<CleanSurfaceMinigame::RubTheFenceLevelData>> _levelsList;
    Handle<RubTheFencePlayer> _player;

    Handle<CleanSurfaceMinigame::RubTheFenceLevelData> CurrentLevel;

    void InitializeMiniGame(int levelIndex);
    void CompleteLevel();

protected:
    void OnCreate() override { Instance = this; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) override {
        InitializeMiniGame(minigameLevelIndex);
    }
};

/// Free play with an eraser: nothing ends it.
class RubTheFenceMiniGame : public SurfaceCleaningBase {
public:
    static inline Handle<RubTheFenceMiniGame> Instance;

    // Set by the scene.
    Handle<RubberController> _rubber;

    void InitializeMiniGame() { _rubber->Initialize(); }
    void CompleteRubbing() {}

protected:
    void OnCreate() override { Instance = this; }
    void OnJustBeforeMiniGameActivated(int, MiniGameSceneBridgingManager&) override { InitializeMiniGame(); }
    void OnJustAfterMiniGameActivated() override { InitializeMiniGame(); }
};

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts

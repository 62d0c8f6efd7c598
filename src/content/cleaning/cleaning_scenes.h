#pragma once

#include "content/common/stage.h"
#include "minigames/cleaning/rub_the_fence_mini_game_manager.h"

/// The two surface cleaners have no kind, so the level flow never reaches them: each is a scene that is opened alone.
namespace Content::Cleaning {

using namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts;

/// Plays the dirty surfaces one after another, without end.
void BuildScrubbingScene(SceneObject& root);
void BuildRubberScene(SceneObject& root);

/// Gives a cleaner its camera, light, floor, canvas and joystick.
RubTheFenceInputManager& FurnishCleaner(SurfaceCleaningBase& game, const StageSetup& stage, Color backdrop,
                                        std::string title, std::string caption);

/// Makes a copy of a cleaner below `root` and starts it on a level; when that is won, the next follows.
void RunAlone(SceneObject& root, const Template<MiniGameManager>& cleaner, int levelIndex = 0);

}  // namespace Content::Cleaning

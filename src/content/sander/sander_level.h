#pragma once

#include "content/sander/workpiece.h"
#include "minigames/sander/sander_minigame_base.h"

class TouchHint;

/// What the scenes and levels of all the sanders are made of.
namespace Content::Sander {

using namespace MiniGame::SpinningSander_Minigame::Scripts;

/// The stage with its zooming camera, joystick, bar and tutorial, but no machine.
SpinningSanderBridgingManager& AddSanderStage(SceneObject& root);
/// A hand that shows, until the first press, the one push up the screen that wins a level of this stage.
TouchHint& AddPushHint(SpinningSanderBridgingManager& bridge);

/// A level: the workpiece under the hand, with its dust.
LevelDataManager& BuildLevel(SceneObject& root, const Workpiece& workpiece);
/// When the level is won, the hand lets go and the workpiece turns to show its sanded face.
void AddShowOff(LevelDataManager& level);
/// When it is done, the workpiece stays behind as the hand leaves, and twirls until the next one is in sight.
void AddSendOff(LevelDataManager& level);

}  // namespace Content::Sander

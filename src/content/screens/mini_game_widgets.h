#pragma once

#include "content/screens/depths.h"
#include "core/framework/bar_elements.h"
#include "core/framework/canvas_bar_behaviour.h"
#include "core/framework/easy_tutorial_handler.h"
#include "core/framework/mini_game_scene_bridging_manager.h"

class Camera;
class TouchHint;

/// Ready-made pieces for mini-game scenes.
namespace Content {

/// The progress bar under the top bar, on a mini-game's canvas, with its safe zone marked and the end of its fill
/// always seen. The zone is in the fill's unit.
CanvasBarBehaviour& AddSafeZoneBar(SceneObject& canvas, float safeFrom, float safeTo);

/// A plain bar in the same place, which swells for a moment at each `Pulse`.
BarElements AddCountingBar(SceneObject& canvas, std::string label);

/// One movement of the tutorial hand between two points of the scene.
struct HandPhase {
    HandActionTypes action = HandActionTypes::Drag;
    Vector3 from;
    /// Where it started, unless given.
    std::optional<Vector3> to;
    LoopTypes loop = LoopTypes::Normal;
    float seconds = 1;
};

/// A child of `parent` that holds these phases, whose points are in `parent`'s space. Without a camera they are for
/// `ShowWithCustomCamera`.
EasyTutorialHandler& AddTutorial(SceneObject& parent, Handle<Camera> camera, const std::vector<HandPhase>& phases);

/// A tutorial in the space of the bridge's object, whose phases show in turn until the player first presses the game.
TouchHint& AddTouchHint(MiniGameSceneBridgingManager& bridge, const std::vector<HandPhase>& phases);
TouchHint& AddTouchHint(MiniGameSceneBridgingManager& bridge, const HandPhase& phase);

}  // namespace Content

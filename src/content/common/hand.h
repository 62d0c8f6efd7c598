#pragma once

#include "engine/scene/scene_object.h"
#include "minigames/sander/hand_behaviour.h"

namespace Content {

using MiniGame::SpinningSander_Minigame::Scripts::HandBehaviour;

/// The player's right hand with its sleeve, plasters and flinch. It lies palm down on its object's y = 0, with the
/// longest fingertip at the origin and the arm running back along -z. It is 0.4 wide and 0.55 long to the cuff.
/// Besides "Hurt", its animator has the trigger "Withdraw", on which it lifts away.
HandBehaviour& AddHand(SceneObject& parent, Vector3 fingertips);

}  // namespace Content

#pragma once

#include "engine/scene/scene_object.h"

/// Each adds its closed screens below the screen registry's object.
namespace Content {

void AddGamePanel(SceneObject& screens);
void AddLevelEndPopup(SceneObject& screens);
void AddFailScreens(SceneObject& screens);
void AddTutorialHand(SceneObject& screens);
void AddDescription(SceneObject& screens);
void AddTransitions(SceneObject& screens);

}  // namespace Content

#pragma once

class SceneObject;

namespace Workbench {

/// A scene that shows the engine's features, for the eye and for the tests. It is no part of the game.
void BuildScene(SceneObject& root);

}  // namespace Workbench

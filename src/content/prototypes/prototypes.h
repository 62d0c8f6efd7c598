#pragma once

#include "engine/canvas/canvas.h"

/// Toys that have no mini-game: each is a scene that is opened alone.
namespace Content {

namespace ZenGarden {
void BuildScene(SceneObject& root);
}

namespace BallPit {
void BuildScene(SceneObject& root);
}

namespace SoapSlicer {
void BuildScene(SceneObject& root);
}

/// A prototype's canvas, with its name at the top, a "Caption" that says what to do, and a hand that goes to and fro
/// by `handTravel` game pixels until the first press.
Canvas& AddPrototypeCanvas(SceneObject& root, std::string title, std::string caption, Vector2 handTravel);

}  // namespace Content

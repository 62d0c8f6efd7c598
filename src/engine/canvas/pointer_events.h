#pragma once

#include "engine/math/math.h"

class SceneObject;

/// Turns fingers into calls of `PointerHandler`s.
namespace PointerEvents {

/// The topmost canvas element or collider at a screen point; null when there is none.
SceneObject* HitAt(Vector2 point);
/// The object whose handlers a press at this point would call; null when none would be.
SceneObject* ReceiverAt(Vector2 point);
/// The receiver of the latest press; null when it had none or that has gone.
SceneObject* LastPressed();

/// For `Engine` only.
void Dispatch();

}  // namespace PointerEvents

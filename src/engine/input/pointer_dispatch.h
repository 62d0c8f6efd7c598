#pragma once

#include "engine/math/math.h"

class SceneObject;

/// Turns touches into the events of `PointerHandler`.
namespace Pointers {

/// The object of the topmost graphic or collider at a screen point; null when there is none.
SceneObject* HitTest(Vector2 screenPoint);
/// The object whose handlers a press at this point would reach; null when there is none.
SceneObject* HandlerAt(Vector2 screenPoint);
/// The object that took the latest press; null when none did or it has gone.
SceneObject* LastPressed();
/// The object that holds this finger; `LastPressed` once it has lifted.
SceneObject* PressedBy(int fingerId);

/// For `Engine` only.
void Dispatch();

}  // namespace Pointers

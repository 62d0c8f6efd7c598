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

/// While one exists, the fingers that were down when it came get no events: one that lifts meanwhile lifts, without a
/// click, on the first frame after the last cover has gone, and one still down then goes on. A press in the moment
/// after the last cover has gone, on the spot of the last press on it, gets no events either. For a view that covers
/// the game; it may come from inside a pointer handler.
class Cover {
public:
    Cover();
    ~Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;
};

/// For `Engine` only.
void Dispatch();

}  // namespace Pointers

#include "playtest/sight.h"

#include "engine/canvas/canvas.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

Vector2 ScreenPointOf(const SceneObject& object) {
    // The bubbles are below the screens' canvas without being part of it.
    if (object.GetInParents<Canvas>() && !object.Get<Collider>()) return ScreenRect(object).Center();
    const Camera* viewer = nullptr;
    for (const Camera* camera : Camera::OnScreen()) {
        if (Layers::Contains(camera->cullingMask, object.Layer())) viewer = camera;
    }
    if (!viewer) throw std::logic_error("no camera shows " + object.Name());
    return viewer->WorldToScreenPoint(object.Position());
}

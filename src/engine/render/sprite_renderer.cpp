/*
 * Submits a unit quad as one instance without shadows, scaled by its object and `size`.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

void SpriteRenderer::Submit(DrawList& list) {
    // The viewer's whole rotation keeps the sprite parallel to the screen.
    const Quaternion rotation = (facesCamera ? list.Viewer().Object() : Object()).Rotation();
    const DrawInstance instance{Math::Compose(Object().Position(), rotation, Object().WorldScale() * Vector3(size, 1)),
                                color};
    list.Add(UnitQuad(), {&material, 1}, {&instance, 1}, false);
}

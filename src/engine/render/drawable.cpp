/*
 * Keeps enabled drawables in the live list and builds one shared quad on first use.
 */
#include "engine/render/drawable.h"

#include "engine/scene/live_list.h"

void Drawable::OnEnable() {
    LiveList<Drawable>::Add(*this);
}

void Drawable::OnDisable() {
    LiveList<Drawable>::Remove(*this);
}

const MeshPtr& UnitQuad() {
    static const MeshPtr quad = [] {
        Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
        // Corner (0, 1) lands at (-0.5, 0.5); the two triangles share the diagonal from corner 0
        // to corner 2.
        for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            mesh.vertices.push_back({.position = {uv - 0.5f, 0}, .normal = -Math::kForward, .uv = uv});
        }
        return Share(std::move(mesh));
    }();
    return quad;
}

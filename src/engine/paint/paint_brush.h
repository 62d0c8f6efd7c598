#pragma once

#include <optional>

#include "engine/paint/paintable_texture.h"
#include "engine/scene/layers.h"

/// Paints the paintable textures it touches while its object is active, joining each frame's place to the last.
class PaintBrush final : public Component {
public:
    // Set by the scene.
    BrushShape Shape = BrushShape::Sphere;
    /// Its radii or half sizes along the object's axes, in metres whatever the object's scale.
    Vector3 Reach{0.1f};
    /// The share of the reach over which the edge fades.
    float Softness = 0.25f;
    /// Above 0, it paints where the object's forward ray meets a collider this near, and not at the object.
    float RayLength = 0;
    /// The layers of the surfaces it paints and of the colliders its ray meets.
    LayerMask LayersHit = Layers::kAll;

    /// Where it painted in the last frame, if it did.
    std::optional<Vector3> Tip() const { return _tip; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Kept in the surface's space, so that a surface moving under the brush gets a joined stroke too.
    struct Touch {
        Handle<PaintableTexture> surface;
        Vector3 point;
    };

    std::optional<Vector3> FindTip() const;

    std::optional<Vector3> _tip;
    std::vector<Touch> _touches;
};

#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

struct OverlayVertex {
    /// Game pixels.
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// Triangles of either winding, drawn in order in one call: texture times colour, blended by straight alpha.
struct OverlayBatch {
    /// White when there is none.
    TexturePtr texture;
    /// Game pixels.
    std::optional<Rect> scissor;
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Base of a component that draws flat on the screen while it is live, at the window's full resolution.
class Overlay : public Component {
public:
    // Set by the scene.
    /// In one order with the cameras' depths; at an equal depth the camera comes first.
    int depth = 0;

    /// Appends what it shows. `pixelScale` is window pixels for each game pixel. Called only when a frame is drawn.
    virtual void Paint(std::vector<OverlayBatch>& batches, float pixelScale) = 0;

    /// The live overlays, from the lowest depth to the highest.
    static std::vector<Overlay*> All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

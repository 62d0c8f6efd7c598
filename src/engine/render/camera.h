#pragma once

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// Draws the world as seen along its object's +z, while it is live. Screen points are game pixels, with the distance
/// in front of the camera as z; viewport points run from 0 to 1.
class Camera : public Component {
public:
    enum class Clear {
        Sky,
        SolidColor,
        /// Draws over what is already there.
        DepthOnly
    };

    // Set by the scene.
    /// Cameras and canvases are drawn from the lowest depth to the highest.
    int depth = 0;
    Clear clear = Clear::Sky;
    Color background = Color::Black();
    LayerMask cullingMask = Layers::kAll & ~Layers::Mask(Layers::kUI);
    /// Vertical, on a screen of 9:16.
    float fieldOfView = 40;
    bool orthographic = false;
    /// Half the height that is seen, on a screen of 9:16.
    float orthographicSize = 5;
    /// On a taller screen it then sees more above and below, rather than less at the sides.
    bool keepsWidth = true;
    float nearClip = 0.1f;
    float farClip = 200;
    /// Whether pointer events reach the colliders that it sees.
    bool castsPointerRays = false;
    /// When set, it draws into this and not onto the screen.
    TexturePtr target;

    /// Draws into `target` now, live or not. Without a renderer it does nothing.
    void Render();

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    /// The live cameras that draw onto the screen, from the lowest depth to the highest.
    static std::vector<Camera*> OnScreen();
    /// The topmost of them that clears the screen; null when there is none.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height that are seen at a distance.
    Vector2 HalfExtent(float distance) const;
};

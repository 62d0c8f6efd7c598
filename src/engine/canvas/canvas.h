#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/render/overlay.h"

class Painter;

/// Covers the screen and draws the graphics below it, parents first and siblings in order.
/// A canvas below another keeps its place and fading there, but is drawn at its own `depth`.
class Canvas final : public Overlay {
public:
    explicit Canvas(int atDepth = 0) { depth = atDepth; }

    /// The object of the topmost graphic that takes a press at this point; null when there is none.
    SceneObject* HitTest(Vector2 screenPoint) const;
    void Paint(std::vector<OverlayBatch>& batches, float pixelScale) override;
};

/// Base of what a canvas draws.
class Graphic : public Component {
public:
    // Set by the scene.
    Color color;
    /// Whether a press stops here, seen or not. Off by default, so that decoration never swallows a touch.
    bool raycastTarget = false;
    /// Widens the area that takes presses, in game pixels.
    float touchMargin = 0;

    virtual void Paint(Painter& painter, const Rect& rect) const = 0;
};

/// An unseen area that takes presses: for the handlers on its object or above, or just to keep them from what is below.
class InputBlocker final : public Graphic {
public:
    InputBlocker() { raycastTarget = true; }

    void Paint(Painter&, const Rect&) const override {}
};

/// Fades and switches its object and all below it.
class CanvasGroup final : public Component {
public:
    // Set by the scene.
    float alpha = 1;
    /// When off, buttons still stop presses but do nothing.
    bool interactable = true;
    /// When off, presses pass through.
    bool blocksRaycasts = true;
};

/// Nothing of its object or below it is seen or pressed outside the object's box on the screen.
class ClipMask final : public Component {};

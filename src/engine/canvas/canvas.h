#pragma once

#include "engine/render/overlay.h"

/// The root of a flat interface that covers the screen, in game pixels. The graphics below it are drawn in the order
/// of the hierarchy, later ones on top. A canvas below another is drawn and pressed at its own `depth`.
class Canvas : public Overlay {
public:
    explicit Canvas(int depth = 0) { this->depth = depth; }

    // Set by the scene.
    /// When off, presses pass through everything on it.
    bool receivesPointer = true;

    /// The topmost graphic that takes a press at this screen point; null when there is none.
    SceneObject* HitTest(Vector2 point) const;

    void Paint(std::vector<OverlayBatch>& batches, float pixelScale) override;
};

/// Fades or switches off its object and all below it.
class CanvasGroup : public Component {
public:
    // Set by the scene.
    float alpha = 1;
    /// When off, presses pass through.
    bool blocksPointer = true;
    /// When off, buttons still take presses but do not answer them.
    bool interactable = true;
};

/// Cuts its object and all below it, for drawing and for presses, to the upright box around the object's rectangle.
class ClipMask : public Component {};

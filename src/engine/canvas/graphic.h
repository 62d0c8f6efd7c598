#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

class Painter;

/// Base of what a canvas shows in an object's rectangle. Several on one object are drawn in the order they were added.
class Graphic : public Component {
public:
    // Set by the scene.
    Color color;
    /// Whether a press stops here, however transparent it is. A `Button` or `ScrollView` takes presses by itself.
    bool blocksPointer = false;

    virtual void Paint(Painter& painter, const Rect& rect) const = 0;
};

/// An unseen area that takes presses: for the pointer handlers on or above its object, or to keep them from what is
/// beneath.
class InputBlocker : public Component {
public:
    // Set by the scene.
    /// Game pixels by which it reaches beyond the rectangle.
    float padding = 0;
};

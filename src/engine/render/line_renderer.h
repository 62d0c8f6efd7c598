#pragma once

#include "engine/render/drawable.h"
#include "engine/time/ease.h"

/// A ribbon through points that always faces the camera. Its u runs along it from 0 to 1, and its v across it.
class LineRenderer : public Drawable {
public:
    explicit LineRenderer(MaterialPtr material) : material(std::move(material)) {}

    // Set by the scene.
    MaterialPtr material;
    std::vector<Vector3> points;
    /// Otherwise the points are in its object's space.
    bool worldSpace = true;
    float width = 0.05f;
    /// A factor on the width, from the first point (0) to the last (1).
    Curve taper;
    Color startColor;
    Color endColor;

    void Submit(DrawList& list) override;
};

#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

/// A place on a spiral; `angle` is the up direction there.
struct SpiralPlacementModel {
    Vector3 position;
    Vector3 angle;
};

/// A ribbon of rectangular section, wound along a helix that rises along its object's y.
class Spiral : public Component {
public:
    // Set by the scene.
    float radius = 5;
    /// Towards and away from the axis.
    float width = 1.5f;
    /// Along the axis, down from the centre line.
    float height = 0.5f;
    /// In turns, near enough.
    float length = 9.06f;
    /// Steps in a turn.
    int sides = 45;
    /// The rise in a turn.
    float offset = 2;

    float Length() const { return length; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    /// Rebuilds the mesh from the fields and moves any plots along.
    void Refresh();
    /// In the object's space. A spiral of fewer than two steps answers with where it starts.
    SpiralPlacementModel GetPlacementAlongLength(float percent) const;

protected:
    void OnCreate() override { Refresh(); }

private:
    void PlaceVertices();

    /// One for each step, on the centre line.
    std::vector<Vector3> radiusSurfaceVertices;
    /// Four for each step: inner top, outer top, inner bottom, outer bottom.
    std::vector<Vector3> vertices;
};

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {

/// Eases a spiral's length towards a target, so that it is seen to grow.
class SpiralLengthControl : public Component {
public:
    // Set by the scene.
    Handle<Spiral> _spiral;
    float _lerpSpeed = 10;

    float LengthTarget() const { return _lengthTarget; }
    void SetLengthTarget(float length) { _lengthTarget = length; }
    /// Whether it is easing.
    bool OnUpdate() const { return _onUpdate; }
    void SetOnUpdate(bool easing) { _onUpdate = easing; }

protected:
    void OnEnable() override { _lengthTarget = _spiral->length; }
    void Update() override;

private:
    float _lengthTarget = 0;
    bool _onUpdate = true;
};

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts

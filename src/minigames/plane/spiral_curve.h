#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

/// The path that a rope is laid along.
class Rope : public Component {
public:
    struct ControlPoint {
        Vector3 position;
        Vector3 inHandle;
        Vector3 outHandle;
        Vector3 normal{0, 1, 0};
        float mass = 1;
        float rotationalMass = 1;
        float thickness = 1;
        int phase = 1;
        Color color;
        std::string name;
    };

    std::vector<ControlPoint> Path;
    Event<> PathChanged;
};

/// Coils the rope of its object.
class SpiralCurve : public Component {
public:
    // Set by the scene.
    float radius = 0.25f;
    /// Radians from one control point to the next.
    float radialStep = 0.8f;
    float heightStep = 0.04f;
    float points = 30;
    float rotationalMass = 1;
    float thickness = 1;

    void Generate();

protected:
    void OnCreate() override { Generate(); }
};

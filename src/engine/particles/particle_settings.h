#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"
#include "engine/time/clock.h"
#include "engine/time/ease.h"

/// A value drawn for each particle, evenly between two limits. One number stands for both.
struct RandomRange {
    RandomRange(float value = 0) : min(value), max(value) {}
    RandomRange(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Where particles start and which way they leave, in the emitter's own space.
struct EmitterShape {
    enum class Kind { Cone, Sphere, Ring, Box };

    /// From a disc, along +z, spreading by up to `degrees`.
    static EmitterShape Cone(float degrees, float radius = 0) { return {Kind::Cone, Vector3(radius), degrees}; }
    /// From inside a ball, outwards.
    static EmitterShape Sphere(float radius = 0) { return {Kind::Sphere, Vector3(radius)}; }
    /// From a circle around z, outwards, lifted towards +z by `degrees`.
    static EmitterShape Ring(float radius, float degrees = 0) { return {Kind::Ring, Vector3(radius), degrees}; }
    /// From inside a box, along +z, spreading by up to `degrees`.
    static EmitterShape Box(Vector3 size, float degrees = 0) { return {Kind::Box, size * 0.5f, degrees}; }

    Kind kind = Kind::Sphere;
    Vector3 halfSize;
    float degrees = 0;
};

/// What an author sets on a particle system; write it with designated initialisers, in this order.
struct ParticleSettings {
    struct Burst {
        int count = 0;
        float time = 0;
    };

    /// What each particle is: this mesh, or without one a quad that faces the camera.
    MeshPtr mesh;
    MaterialPtr material = Materials::Plain();

    /// Particles a second while it plays.
    float rate = 0;
    std::vector<Burst> bursts;
    /// The length of one play; a looping system starts over after it.
    float seconds = 1;
    bool loop = false;
    /// Whether it plays each time its object is shown.
    bool playOnShow = true;
    int maxCount = 400;

    EmitterShape shape;
    RandomRange lifetime = 1;
    RandomRange speed = 1;
    /// A quad's side, or a mesh's scale. Sizes and speeds also follow the emitter's scale.
    RandomRange size = 0.1f;
    /// Degrees a second. Particles that spin also start at a random angle; meshes tumble.
    RandomRange spin = 0;
    /// Each particle takes one of these.
    std::vector<Color> colors{Color::White()};

    /// Factors over a particle's life, from 0 to 1. By default it shrinks away at the end.
    Curve sizeOverLife{{0.7f, 1}, {1, 0}};
    Curve alphaOverLife;
    /// The colour that it turns to over its life.
    std::optional<Color> endColor;

    /// Downward acceleration; negative rises.
    float gravity = 0;
    /// The share of its speed that it loses in a second, as an exponential rate.
    float drag = 0;
    /// Degrees a second that particles circle the emitter's z axis.
    float swirl = 0;
    /// The height at which particles land, bounce a little and slide to rest.
    std::optional<float> floorY;
    /// Draws a quad out along its path by this many seconds of travel, for sparks and jets.
    float stretch = 0;

    /// Whether particles move with the emitter after leaving it. Gravity and the floor are then local too.
    bool followEmitter = false;
    bool castShadows = false;
    TimeBase timeBase = TimeBase::Game;
};

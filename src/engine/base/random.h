#pragma once

#include <cstdint>

#include "engine/math/math.h"

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    /// Content makes its own with a fixed seed, so that a model looks the same in every run.
    explicit Random(std::uint64_t seed = 1);

    /// The generator for anything that affects play.
    static Random& Game();
    /// The generator for particles and pitch, so that looks never change how a run goes.
    static Random& Looks();

    std::uint32_t Next();
    /// In [0, 1).
    float Value();
    /// In [min, max).
    float Range(float min, float max);
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    Vector3 OnUnitSphere();
    Vector3 InUnitSphere();
    Vector2 InUnitCircle();

private:
    std::uint64_t _state;
};

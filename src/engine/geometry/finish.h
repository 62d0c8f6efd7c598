/*
 * Bundles colour, gloss and metal into one value with presets for common materials, which
 * `ApplyTo` stamps onto mesh vertices.
 */
#pragma once

#include "engine/geometry/mesh.h"

/// What a surface is made of. A bare colour stands for plastic.
struct Finish {
    // Must stay implicit: the presets return braced lists, and a bare `Color` converts through it.
    // Presets that leave out `metal` get 0.
    constexpr Finish(Color color = {}, float gloss = 0.55f, float metal = 0)
        : color(color), gloss(gloss), metal(metal) {}

    static constexpr Finish Matte(Color color) { return {color, 0.05f}; }
    static constexpr Finish Rubber(Color color) { return {color, 0.2f}; }
    static constexpr Finish Plastic(Color color) { return {color}; }
    /// Lacquer, glaze, wet fruit.
    static constexpr Finish Glossy(Color color) { return {color, 0.9f}; }
    static constexpr Finish Wood(Color color = Color::Hex(0xE0A868)) { return {color, 0.22f}; }
    static constexpr Finish Skin(Color color = Color::Hex(0xFFBE9B)) { return {color, 0.28f}; }
    static constexpr Finish Steel(Color color = Color::Hex(0xD8DDE6)) { return {color, 0.8f, 0.85f}; }
    static constexpr Finish Gold() { return {Color::Hex(0xFFCB3D), 0.85f, 0.7f}; }

    // Leaves position, normal, uv and occlusion as they are, so it can run before or after those
    // are set.
    void ApplyTo(Vertex& vertex) const {
        vertex.color = color;
        vertex.gloss = gloss;
        vertex.metal = metal;
    }
    // Compares the numbers exactly, not the preset used: `Plastic(c)` equals `Finish(c)`.
    bool operator==(const Finish&) const = default;

    Color color;
    float gloss;
    float metal;
};

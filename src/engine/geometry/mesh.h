#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

/// Colour and finish ride on the vertices, so that a prop of rubber, wood and steel is one mesh and one draw call.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    /// Multiplied by the material's colour.
    Color color;
    /// 0 is chalk, 1 is polished.
    float gloss = 0.35f;
    /// 0 is plastic, 1 is bare metal.
    float metal = 0;
    /// The share of ambient light that reaches the vertex.
    float occlusion = 1;
};

/// Indexed triangles whose front faces wind clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Where in `indices` the second, third and later sections begin. Each section can have its own material.
    std::vector<std::uint32_t> sectionStarts;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds ComputeBounds() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        return bounds;
    }
};

/// A shared mesh never changes; something that changes shape is given a new one.
using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

#pragma once

#include <deque>
#include <functional>

#include "engine/geometry/finish.h"
#include "engine/geometry/mesh_cache.h"
#include "engine/geometry/mesh_tools.h"
#include "engine/geometry/sculpture.h"
#include "engine/geometry/shape.h"

/// One shape of a `Model`. In whatever order the calls are made, it is first changed in its own space, then scaled,
/// turned and moved, and then copied.
class ModelPart {
public:
    explicit ModelPart(Mesh mesh) : _mesh(std::move(mesh)) {}

    // In its own space

    /// Adds vertices for `Colored` and `Deformed` to work on, until no edge is longer than this.
    ModelPart& Subdivided(float longestEdge);
    /// Colours each vertex by its position.
    ModelPart& Colored(const std::function<Color(Vector3)>& colorAt);
    /// Colours each triangle by its middle, for stripes with hard edges.
    ModelPart& FacesColored(const std::function<Color(Vector3)>& colorAt);
    /// Moves each vertex; the normals follow.
    ModelPart& Deformed(const std::function<Vector3(Vector3)>& move);
    /// Shades it in facets.
    ModelPart& Flat();

    // Placing

    ModelPart& At(Vector3 position);
    /// Euler angles. A second turn follows the first.
    ModelPart& Turned(Vector3 degrees);
    /// Turns its +y to point along `direction`.
    ModelPart& Aimed(Vector3 direction);
    ModelPart& Scaled(Vector3 scale);
    ModelPart& Scaled(float scale) { return Scaled(Vector3(scale)); }

    // Copying, in the model's space. Each call copies the copies so far.

    /// Adds its mirror image, with this coordinate negated.
    ModelPart& Mirrored(Axis axis);
    /// Makes it `count` in all, evenly round an axis through `center`.
    ModelPart& Around(Axis axis, int count, Vector3 center = Vector3(0));
    /// Makes it `count` in all, each `step` beyond the last.
    ModelPart& Repeated(int count, Vector3 step);

    void AppendTo(Mesh& mesh) const;

private:
    ModelPart& Copied(int count, const std::function<Matrix4(int)>& placement);

    Mesh _mesh;
    Vector3 _position{0};
    Quaternion _rotation;
    Vector3 _scale{1};
    std::vector<Matrix4> _copies{Matrix4(1)};
};

/// Puts a prop together from shapes, as one mesh. This header brings in the whole modelling kit.
class Model {
public:
    ModelPart& Add(Mesh shape, const Finish& finish);
    /// Keeps the colours it has: for a sculpture, or another model's `Merged`.
    ModelPart& Add(Mesh mesh) { return _parts.emplace_back(std::move(mesh)); }

    Mesh Merged() const;
    /// Merged, with its creases darkened by up to `occlusion`.
    Mesh Baked(float occlusion = 0.7f) const;

private:
    std::deque<ModelPart> _parts;
};

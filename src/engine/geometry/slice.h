#pragma once

#include <optional>

#include "engine/geometry/finish.h"

struct SliceOptions {
    /// Given to the vertices of the cut faces.
    Finish cutFinish = Finish::Rubber(Color::White());
    /// The section that the cut faces join, with those of earlier cuts; 0 for a mesh with one material.
    std::size_t cutSection = 1;
    /// A cut that leaves a side thinner than this share of the mesh's diagonal is not made.
    float thinnestShare = 0.002f;
};

struct MeshHalf {
    Mesh mesh;
    /// With the cut face.
    float surfaceArea = 0;
};

struct SliceResult {
    /// False when the plane misses or only grazes the mesh; both halves are then empty.
    bool isCut = false;
    /// Whether the mesh reaches further on the side that the normal points to.
    bool mostlyPositive = true;
    /// On the side that the normal points to.
    MeshHalf positive;
    MeshHalf negative;
};

/// Cuts a closed mesh into two closed ones by a plane in its own space. The uvs of the cut face span its outline.
SliceResult SliceMesh(const Mesh& mesh, const Plane& plane, const SliceOptions& options = {});

/// A plane given in the world, in the space of an object with this world matrix.
Plane PlaneInObjectSpace(const Matrix4& worldMatrix, Vector3 worldPoint, Vector3 worldNormal);

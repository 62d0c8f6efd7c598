#pragma once

#include <functional>

#include "engine/geometry/mesh.h"

/// Operations on whole meshes. Content mostly reaches them through `Model`.
namespace MeshTools {

std::uint32_t AddVertex(Mesh& mesh, const Vertex& vertex);
/// Leaves out a triangle with two corners in one place.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);
/// Joins the last `rows` × `columns` vertices, stored row by row. The front is towards cross(next row, next column).
void StitchGrid(Mesh& mesh, std::size_t rows, std::size_t columns);
Vertex Mix(const Vertex& from, const Vertex& to, float t);

/// Adds `other` to the last section of `mesh`.
void Append(Mesh& mesh, const Mesh& other);
/// A mirroring matrix keeps the faces outward.
void Transform(Mesh& mesh, const Matrix4& matrix);
/// Splits triangles until no edge is longer than `longestEdge`. Sections are merged.
void Subdivide(Mesh& mesh, float longestEdge);
/// Removes triangles where they show least, down to about `triangles`. Sections are merged.
void Simplify(Mesh& mesh, std::size_t triangles);
void DropUnusedVertices(Mesh& mesh);

/// Recomputes the normals. Vertices in one place are smoothed together if their normals were alike.
void SmoothNormals(Mesh& mesh);
void FlatNormals(Mesh& mesh);
/// Uvs from 0 to 1 over the bounds, as seen along an axis: (z, y) along x, (x, z) along y, (x, y) along z.
void PlanarUvs(Mesh& mesh, Axis along);
/// Darkens creases and sheltered places by up to `strength`.
void BakeOcclusion(Mesh& mesh, float strength = 0.7f);

/// For each vertex a number, below the vertex count, shared by all vertices in exactly the same place.
std::vector<std::uint32_t> PlaceIds(const Mesh& mesh);
/// The outward normal of the triangle that starts at `indices[first]`, as long as twice its area.
Vector3 FaceNormal(const Mesh& mesh, std::size_t first);
float SurfaceArea(const Mesh& mesh);
/// Of a closed mesh.
float Volume(const Mesh& mesh);
/// Whether every edge is met by one running the other way.
bool IsClosed(const Mesh& mesh);

}  // namespace MeshTools

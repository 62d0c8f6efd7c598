#include "content/hot_knife/slice_curl.h"

#include "engine/geometry/mesh_tools.h"
#include "engine/scene/scene_object.h"

namespace Content::HotKnifeArt {
namespace {

constexpr float kLongestEdge = 0.2f;
/// Radians of curl for each metre of height, of a slice no thicker than `kSupple`.
constexpr float kCurvature = 1.5f;
constexpr float kSupple = 0.2f;
constexpr float kLeastCurvature = 0.01f;

/// Subdivides each section by itself, so that the cut faces keep their material.
Mesh Refined(const Mesh& mesh) {
    Mesh refined;
    for (std::size_t section = 0; section <= mesh.sectionStarts.size(); ++section) {
        const auto first = mesh.indices.begin() + (section == 0 ? 0 : mesh.sectionStarts[section - 1]);
        const auto last = section == mesh.sectionStarts.size() ? mesh.indices.end()
                                                               : mesh.indices.begin() + mesh.sectionStarts[section];
        Mesh part{.vertices = mesh.vertices, .indices = {first, last}};
        MeshTools::Subdivide(part, kLongestEdge);
        MeshTools::DropUnusedVertices(part);
        if (section > 0) refined.sectionStarts.push_back(refined.indices.size());
        MeshTools::Append(refined, part);
    }
    return refined;
}

}  // namespace

void SliceCurl::SetCurl(float amount) {
    if (amount <= 0) return;
    auto& renderer = Object().Require<MeshRenderer>();
    if (_straight.vertices.empty()) _straight = Refined(*renderer.mesh);
    const Bounds bounds = _straight.ComputeBounds();
    const float curvature = amount * kCurvature * std::min(1.0f, kSupple / bounds.Size().z);
    if (curvature < kLeastCurvature) return;

    // It is rolled around a line in front of its foot.
    const Vector3 axle{0, bounds.min.y, bounds.min.z - 1 / curvature};
    Mesh curled = _straight;
    for (Vertex& vertex : curled.vertices) {
        const Quaternion turn = Math::AngleAxis(glm::degrees((axle.y - vertex.position.y) * curvature), Math::kRight);
        vertex.position = axle + turn * Vector3(vertex.position.x, 0, vertex.position.z - axle.z);
        vertex.normal = turn * vertex.normal;
    }
    renderer.mesh = Share(std::move(curled));
}

}  // namespace Content::HotKnifeArt

/*
 * Rebuilds a mesh from its rest shape whenever the set of live deformers or their places relative
 * to it change. `LateUpdate` gathers these and compares them with those last applied, then runs
 * `Apply` for each deformer in turn on a fresh copy.
 */
#include "engine/deform/deformable.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

/// How far from a vertex the surface is sampled to find its new normal.
constexpr float kProbe = 0.004f;

void Apply(const Deformer& deformer, const Matrix4& toDeformer, Mesh& mesh) {
    const Matrix4 toMesh = glm::inverse(toDeformer);
    const auto moved = [&](Vector3 point) -> Vector3 {
        return toMesh * Vector4(deformer.Displace(toDeformer * Vector4(point, 1)), 1);
    };
    for (Vertex& vertex : mesh.vertices) {
        const Vector3 rest = vertex.position;
        // The helper axis must not be parallel to the normal, or the cross product would vanish: a
        // normal of (0, 1, 0) takes `kRight`.
        const Vector3 tangent = glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.8f ? Math::kUp : Math::kRight);
        const Vector3 bitangent = glm::cross(vertex.normal, tangent);
        vertex.position = moved(rest);
        const Vector3 normal = glm::cross(moved(rest + tangent * kProbe) - vertex.position,
                                          moved(rest + bitangent * kProbe) - vertex.position);
        // Where the surface collapses to a line or point there is no new normal, so the old one
        // stays.
        if (const float length = glm::length(normal); length > 0) vertex.normal = normal / length;
    }
}

}  // namespace

void Deformable::OnCreate() {
    _restShape = Object().Require<MeshRenderer>().mesh;
}

void Deformable::LateUpdate() {
    if (updateMode == UpdateMode::Pause || !_restShape) return;
    decltype(_applied) wanted;
    for (const Handle<Deformer>& deformer : deformers) {
        if (!deformer || !deformer->IsLive()) continue;
        wanted.emplace_back(deformer.Get(), glm::inverse(deformer->Object().WorldMatrix()) * Object().WorldMatrix());
    }
    if (wanted == _applied) return;
    _applied = std::move(wanted);

    // Starting from the rest shape keeps changes from piling up over frames. When the last
    // deformer goes, this puts the rest shape back.
    Mesh shape = *_restShape;
    for (const auto& [deformer, toDeformer] : _applied) Apply(*deformer, toDeformer, shape);
    Object().Require<MeshRenderer>().mesh = Share(std::move(shape));
}

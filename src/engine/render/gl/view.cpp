/*
 * Collects what one camera has to draw into sorted batches that share a draw call. The View
 * constructor asks each drawable on a visible layer to submit itself, which leads back to Add; Add
 * tests each instance with Sees and files its sections through BatchLike. Batches also keep unseen
 * instances that cast shadows. Sorting comes last, because _opaqueBatches holds indices into the
 * unsorted list.
 */
#include "engine/render/gl/view.h"

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/live_list.h"

namespace Gl {
namespace {

bool IsOpaque(const Batch& batch) {
    return batch.material->blend == Material::Blend::Opaque;
}

/// Colours ride on the instances, so two materials that differ in nothing else share a call.
bool LookAlike(const Material& a, const Material& b) {
    if (&a == &b) return true;
    Material recoloured = a;
    recoloured.color = b.color;
    return recoloured == b;
}

// Clipped materials never join, since a cap is drawn for a single instance.
bool CanJoin(const Batch& batch, const Batch& wanted) {
    return batch.mesh == wanted.mesh && batch.firstIndex == wanted.firstIndex && batch.mirrored == wanted.mirrored &&
           batch.castsShadows == wanted.castsShadows && !wanted.material->clip &&
           LookAlike(*batch.material, *wanted.material);
}

// Opaque surfaces come first, near to far, so that hidden pixels fail the depth test early;
// backdrops follow. Blended ones go by order, then far to near: distances 3 and 10 become -3 and
// -10, so 10 is drawn first.
std::tuple<int, int, float> DrawOrder(const Batch& batch) {
    if (!IsOpaque(batch)) return {2, batch.material->order, -batch.distance};
    return {batch.material->shading == Material::Shading::Backdrop, 0, batch.distance};
}

}  // namespace

// Bits 0, 1 and 2 choose the maximum of x, y and z: index 5 is (max, min, max).
Vector3 Corner(const Bounds& box, int index) {
    return {index & 1 ? box.max.x : box.min.x, index & 2 ? box.max.y : box.min.y, index & 4 ? box.max.z : box.min.z};
}

// The view matrix loses its translation here because Add already subtracts the eye from each
// instance.
View::View(Device& device, const Camera& camera)
    : eye(camera.Object().Position()),
      viewProjection(camera.ProjectionMatrix() * Matrix4(glm::mat3(camera.ViewMatrix()))),
      _device(device),
      _camera(camera) {
    for (Drawable* drawable : LiveList<Drawable>::All()) {
        if (Layers::Contains(camera.cullingMask, drawable->Object().Layer())) drawable->Submit(*this);
    }
    std::ranges::stable_sort(batches, {}, DrawOrder);
}

void View::Add(const MeshPtr& mesh, std::span<const MaterialPtr> materials, std::span<const DrawInstance> instances,
               bool castsShadows) {
    if (!mesh || mesh->indices.empty() || materials.empty()) return;
    const Bounds& bounds = _device.Buffers(mesh).bounds;
    const Vector3 forward = _camera.Object().Forward();
    for (DrawInstance instance : instances) {
        instance.matrix[3] -= Vector4(eye, 0);
        const Bounds box = bounds.Transformed(instance.matrix);
        if (box.Size() == Vector3(0)) continue;
        const bool seen = Sees(box);
        const bool mirrored = glm::determinant(glm::mat3(instance.matrix)) < 0;

        for (std::size_t section = 0, first = 0; section <= mesh->sectionStarts.size(); ++section) {
            // The list leaves out the first section's start: 30 indices with a start at 12 give 0
            // to 12 and 12 to 30.
            const std::size_t end =
                section < mesh->sectionStarts.size() ? mesh->sectionStarts[section] : mesh->indices.size();
            // Sections beyond the last material reuse it.
            const Material& material = *materials[std::min(section, materials.size() - 1)];
            const bool casts = castsShadows && material.blend == Material::Blend::Opaque &&
                               material.shading != Material::Shading::Backdrop;
            // Moves on before the skip below, so the next section starts in the right place.
            const std::size_t start = std::exchange(first, end);
            if (start == end || !(seen || casts)) continue;

            Batch& batch = BatchLike({mesh, start, end - start, &material, casts, mirrored});
            if (batch.instances.empty()) batch.distance = glm::dot(box.Center(), forward);
            batch.instances.push_back({instance.matrix, instance.tint * material.color});
            // Keeps seen instances in front: adding a seen C to seen A and unseen B gives A, C, B
            // and a seenCount of 2.
            if (seen) std::swap(batch.instances.back(), batch.instances[batch.seenCount++]);
            if (seen && casts) casters.push_back(box);
        }
    }
}

// Also widens `covered`, in screen fractions from 0 to 1, by each box that it accepts.
bool View::Sees(const Bounds& box) {
    Bounds onScreen;
    // A bent world is not where its boxes are.
    bool anywhere = RenderSettings::Current().bend != Vector2(0);
    int outside = anywhere ? 0 : ~0;
    for (int index = 0; index < 8; ++index) {
        const Vector4 p = viewProjection * Vector4(Corner(box, index), 1);
        // One bit for each clip plane. A bit survives only if all eight corners lie beyond that
        // plane, so a large box around the view is kept.
        outside &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 |
                   (p.z > p.w) << 5;
        // A corner behind the eye cannot be projected, so the box counts as covering the whole
        // screen.
        anywhere |= p.w <= 0;
        if (p.w > 0) onScreen.Include(Vector3(p) / p.w * 0.5f + 0.5f);
    }
    if (outside) return false;
    covered.Include(anywhere ? Vector3(0) : glm::max(onScreen.min, 0.0f));
    covered.Include(anywhere ? Vector3(1) : glm::min(onScreen.max, 1.0f));
    return true;
}

Batch& View::BatchLike(const Batch& wanted) {
    // A blended batch is joined only by what follows it directly, so that others can be sorted in between.
    if (!batches.empty() && CanJoin(batches.back(), wanted)) return batches.back();
    if (IsOpaque(wanted)) {
        for (auto [entry, end] = _opaqueBatches.equal_range(wanted.mesh.get()); entry != end; ++entry) {
            if (CanJoin(batches[entry->second], wanted)) return batches[entry->second];
        }
        // Stores an index because growing the vector can move the batches.
        _opaqueBatches.emplace(wanted.mesh.get(), batches.size());
    }
    return batches.emplace_back(wanted);
}

}  // namespace Gl

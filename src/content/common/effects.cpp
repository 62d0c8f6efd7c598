/*
 * Builds small cached particle meshes and wraps the setup of an emitter into one call. Both
 * ready-made effects go through `AddParticles`, which hangs a child on the parent, turns it along
 * a direction and gives it a particle system. They are created with `playOnShow` off, so the
 * caller keeps the returned reference to start them.
 */
#include "content/common/effects.h"

#include "engine/geometry/model.h"
#include "platform/look/icons.h"
#include "platform/look/palette.h"

namespace Content {

MeshPtr CrumbMesh() {
    return MeshCache::Get("crumb", [] { return Shape::RoundedBox({0.9f, 0.65f, 0.75f}, 0); });
}

MeshPtr DropletMesh() {
    return MeshCache::Get("droplet", [] {
        Model model;
        model.Add(Shape::Sphere(0.5f, 7), Finish::Glossy(Color::White()));
        return model.Merged();
    });
}

MeshPtr FlakeMesh() {
    return MeshCache::Get("flake", [] { return Shape::RoundedBox({1, 0.08f, 0.6f}, 0); });
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, Vector3 position, Vector3 direction,
                             ParticleSettings settings) {
    // The rotation is local, so `direction` is read in the parent's space and turns along with the
    // parent.
    SceneObject& emitter = parent.AddChild(std::move(name), position).SetLocalRotation(Math::LookRotation(direction));
    return emitter.Add<ParticleSystem>(std::move(settings));
}

ParticleSystem& AddConfetti(SceneObject& parent, Vector3 position, float size) {
    using namespace Palette;
    // Speed, gravity and particle size grow with `size` while the lifetime does not, so a larger
    // burst covers more ground in the same time: at size 2, flakes leave at 2.2 to 5.6 under a
    // gravity of 2.6.
    return AddParticles(parent, "Confetti", position, Math::kUp,
                        {.mesh = FlakeMesh(),
                         .material = Share(Material{.emission = Color::Hex(0x383838)}),
                         .bursts = {{90}},
                         .playOnShow = false,
                         .shape = EmitterShape::Cone(42, 0.12f * size),
                         .lifetime = {1.1f, 1.8f},
                         .speed = {1.1f * size, 2.8f * size},
                         .size = {0.03f * size, 0.05f * size},
                         .spin = {300, 800},
                         .colors = {kCoral, kOrange, kYellow, kGreen, kBlue, kViolet},
                         .gravity = 1.3f * size,
                         .drag = 3});
}

ParticleSystem& AddSparkles(SceneObject& parent, Vector3 position, float size, Color color) {
    // A star swells from 0.3 of its size to full a fifth of the way through its life, then shrinks
    // to nothing, so it doesn't vanish abruptly.
    return AddParticles(parent, "Sparkles", position, Math::kUp,
                        {.material = Materials::Sprite(Icons::kSparkle),
                         .bursts = {{12}},
                         .seconds = 0.1f,
                         .playOnShow = false,
                         .shape = EmitterShape::Sphere(0.15f * size),
                         .lifetime = {0.45f, 0.8f},
                         .speed = {1.2f * size, 2.4f * size},
                         .size = {0.14f * size, 0.26f * size},
                         .spin = {-120, 120},
                         .colors = {color},
                         .sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {1, 0}},
                         .drag = 5});
}

}  // namespace Content

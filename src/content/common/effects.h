#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

/// Particle effects that several games share.
namespace Content {

/// Small meshes for particles, 1 across.
MeshPtr CrumbMesh();
MeshPtr DropletMesh();
MeshPtr FlakeMesh();

/// A system whose particles leave along `direction`.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, Vector3 position, Vector3 direction,
                             ParticleSettings settings);

/// A fountain of confetti for a scene about `size` across. It waits for `Play`.
ParticleSystem& AddConfetti(SceneObject& parent, Vector3 position, float size);
/// A flash of stars about `size` across. It waits for `Play`.
ParticleSystem& AddSparkles(SceneObject& parent, Vector3 position, float size, Color color = Color::White());

}  // namespace Content

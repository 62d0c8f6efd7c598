#include "minigames/sander/depth_effects.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/sander/transform_cross_section_controller.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {
namespace {

/// The depth at which a scaled effect would have no size.
constexpr float kZeroScaleDepth = 0.04f;
/// The depth at which a shadow has its authored length.
constexpr float kFullShadowDepth = 0.5f;

}  // namespace

void SectionActivator::Update() {
    if (_index + 1 >= _sections.size()) return DestroyComponent();
    const float depth = _objectBehaviour->Depth();
    if (depth < _sections[_index] || depth >= _sections[_index + 1]) return;

    CustomEvent.Raise();
    for (const Handle<ParticleSystem>& system : _particleSystems) system->SetEmissionEnabled(false);
    ParticleSystem& current = *_particleSystems.at(_index++);
    current.Object().SetActive(true);
    current.SetEmissionEnabled(true);
}

void ParticleDeltaScaler::Update() {
    Object().SetLocalScale(_maxScale * (_objectBehaviour->Depth() - kZeroScaleDepth) /
                           _objectBehaviour->FinishPosition());
}

void ShadowDeltaScaler::Start() {
    _initialScale = Object().LocalScale().z;
}

void ShadowDeltaScaler::Update() {
    Object().SetLocalScale({1, 1, _initialScale + kFullShadowDepth - _objectBehaviour->Depth()});
}

void WornFace::OnCreate() {
    _unwornZ = _marker->LocalPosition().z;
}

void WornFace::LateUpdate() {
    Vector3 face = _marker->Position();
    // The contact zone may not have held the marker back yet in this frame.
    face.z = std::min(face.z, TransformCrossSectionController::LIMIT_Z);
    const Vector3 normal = _marker->Forward();
    const float wear = _unwornZ - _marker->LocalPosition().z;
    for (const Layer& layer : _layers) {
        layer.renderer->OwnMaterial().clip = {face - normal * Math::Clamp(wear, 0, layer.setback), normal};
    }
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts

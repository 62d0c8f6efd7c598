/*
 * Pops a bubble once: a tap of vibration and a sound at once, then a recolouring and a flattening
 * side by side, with the burst shown when the flattening ends.
 */
#include "minigames/popit/pop_behaviour.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"

namespace MiniGame::PopIt::PopIt_Scripts {
namespace {

constexpr const char* kColorName = "_ColorDimExtra";
constexpr float kRecolorSeconds = 0.1f;
constexpr float kFlatScale = 0.05f;
constexpr float kFlattenSeconds = 0.05f;
constexpr float kMaxSharpness = 0.15f;
constexpr float kMinPitch = 0.6f;
constexpr float kMaxPitch = 1;

}  // namespace

void PopBehaviour::OnCreate() {
    _meshRenderer = Object().Require<MeshRenderer>();
    _particle = Object().GetInChildren<ParticleSystem>(/*includeInactive=*/true);
    // Kept hidden until `Pop` has flattened the dome.
    _particle->Object().SetActive(false);
}

void PopBehaviour::Pop() {
    // Set before the tweens start, so `Popped` is true at once and a second touch during the
    // animation neither replays it nor counts again.
    if (std::exchange(_popped, true)) return;
    VibrationManager::TransientVibration(1, Random::Looks().Range(0.0f, kMaxSharpness));
    SoundManager::PlayOneShotWithRandomPitch(SoundTypes::PopIt, kMinPitch, kMaxPitch);

    const Color startColor = _meshRenderer->OwnMaterial().GetColor(kColorName);
    Tween::Value(*this, startColor, _poppedColor, kRecolorSeconds,
                 [this](Color color) { _meshRenderer->OwnMaterial().SetColor(kColorName, color); });
    // Takes 0.05 seconds against 0.1 for the colour, so the burst appears while the dome is still
    // changing colour.
    Tween::Scale(Object(), Axis::Y, kFlatScale, kFlattenSeconds).OnComplete([this] {
        _particle->Object().SetActive(true);
    });
}

}  // namespace MiniGame::PopIt::PopIt_Scripts

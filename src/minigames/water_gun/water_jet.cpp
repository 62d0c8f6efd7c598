/*
 * Draws the stream and the splash and plays the hiss according to the gun's state, which it reads
 * each LateUpdate. The flow drives _reach from 0 to 1, and that share of the distance to the
 * struck surface, or of the full range, is the stream's length.
 */
#include "minigames/water_gun/water_jet.h"

#include <utility>

#include "core/managers/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace MiniGame::SpinningSanderCleaning_Minigame {
namespace {

// Slightly shorter than the gun's own 0.3 seconds, so the stream arrives just before the painter
// starts.
constexpr float kFlightSeconds = 0.25f;
constexpr SoundTypes kHiss = SoundTypes::SanderSoftObject;
constexpr float kHissPitch = 1.8f;
constexpr float kHissVolume = 0.45f;
constexpr float kFadeSeconds = 0.1f;
/// Keeps the splash from sinking into what it strikes.
constexpr float kSplashGap = 0.08f;

}  // namespace

void WaterJet::LateUpdate() {
    SetFlowing(_gun->_waterParticle->Rate() > 0 || _gun->_painter->IsActive());
    // After 0.125 seconds it is 0.5, so a surface 4 metres away has a stream of 2 metres. Stopping
    // resets it at once, and the next press grows from the start again.
    _reach = _flowing ? Math::MoveTowards(_reach, 1, Clock::DeltaTime() / kFlightSeconds) : 0;

    const Ray ray{Object().Position(), Object().Forward()};
    const std::optional<RaycastHit> hit = _flowing ? Physics::Raycast(ray, _range) : std::nullopt;
    const float length = _reach * (hit ? hit->distance : _range);
    for (const Handle<LineRenderer>& stream : _streams) {
        stream->SetEnabled(length > 0);
        stream->points = {ray.origin, ray.PointAt(length / 2), ray.PointAt(length)};
    }
    _splash->SetPosition(ray.PointAt(length - kSplashGap));
    for (ParticleSystem* spray : _splash->GetAllInChildren<ParticleSystem>())
        spray->SetEmissionEnabled(hit && _reach == 1);
}

void WaterJet::SetFlowing(bool flowing) {
    // Only a change gets through; otherwise the hiss would be started or stopped anew every frame.
    if (std::exchange(_flowing, flowing) == flowing) return;
    flowing ? SoundManager::PlayOneShot(kHiss, kHissPitch, true, true, kHissVolume)
            : SoundManager::StopSound(kHiss, true, kFadeSeconds);
}

}  // namespace MiniGame::SpinningSanderCleaning_Minigame

/*
 * Plays out the successive crushes of an item. Each crush jolts the debris already lying there,
 * sets off the explosion and debris of the current stage, and then advances the stage index. An
 * enabled emission doubles as the sign that debris has burst: it decides which heaps hop, and
 * tells a DebrisHeap that its successor has appeared.
 */
#include "minigames/crusher/crushed_object_behaviour.h"

#include "core/managers/sound_manager.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace MiniGame::CrushThings::CrushingThings_Scripts {
namespace {

constexpr float kJoltDegrees = 30;
constexpr float kShortestJoltSeconds = 0.025f;
constexpr float kLongestJoltSeconds = 0.05f;
constexpr float kHop = 0.1f;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kCrashPitch = 0.7f;
constexpr float kCrashVolume = 0.8f;
constexpr float kSettleSpeed = 0.8f;

}  // namespace

void CrushedParticles::Burst() const {
    for (const Handle<ParticleSystem>& system : Particle) {
        system->SetEmissionEnabled(true);
        system->Play();
    }
}

void CrushedParticles::Reseed() const {
    for (const Handle<ParticleSystem>& system : Particle) {
        SceneObject& object = system->Object();
        const float degrees = Random::Looks().Range(-kJoltDegrees, kJoltDegrees);
        Tween::Turn(object, Math::kForward, degrees, Random::Looks().Range(kShortestJoltSeconds, kLongestJoltSeconds));
        // Burst enables emission, so debris of stages still to come turns but is not lifted.
        if (system->IsEmissionEnabled()) object.SetPosition(object.Position() + Math::kUp * kHop);
    }
}

void CrushingGroup::Constructor() {
    // The order is that of the stages, as _index picks from this list. These are copies, so the
    // scene's fields must be filled in before this runs.
    _crushedParticles = {BigParticles,   MediumParticles,       SmallParticles,
                         MicroParticles, AdditionalParticles_1, AdditionalParticles_2};
}

void CrushingGroup::Crush() {
    if (_index >= Explodes.size()) return;
    // Comes before this stage's Burst, so that only older debris hops: on the second crush, that
    // of the first.
    Reseed();
    Explode();
    Tween::Scale(*Object, 0.0f, kShrinkSeconds).Ease(Ease::OutExpo);
    GetCurrentCrushedParticle().Burst();
    _firstCrush = true;
    SoundManager::PlayOneShot(SoundTypes::CrashThings, kCrashPitch, true, false, kCrashVolume);
    // Advanced last, because Explode and GetCurrentCrushedParticle both read the index of the
    // stage in progress.
    ++_index;
}

void CrushingGroup::Reseed() const {
    if (!_firstCrush) return;
    for (const CrushedParticles& debris : _crushedParticles) debris.Reseed();
}

void CrushingGroup::Explode() const {
    if (_index < Explodes.size()) Explodes[_index].Burst();
}

CrushedParticles CrushingGroup::GetCurrentCrushedParticle() const {
    // From the seventh stage on this is an empty set, whose Burst does nothing.
    return _index < _crushedParticles.size() ? _crushedParticles[_index] : CrushedParticles();
}

void DebrisHeap::OnCreate() {
    _restY = Object().LocalPosition().y;
}

void DebrisHeap::Update() {
    const float y = Object().LocalPosition().y;
    // Reseed lifts a heap by 0.1, which at 0.8 units a second takes about 0.125 seconds to settle
    // if the parents are unscaled. MoveTowards stops exactly at the resting height, so the
    // comparison above then holds still.
    if (y != _restY)
        Object().SetLocalPosition(Axis::Y, Math::MoveTowards(y, _restY, kSettleSpeed * Clock::DeltaTime()));
    if (Next && Next->IsEmissionEnabled()) Object().SetActive(false);
}

}  // namespace MiniGame::CrushThings::CrushingThings_Scripts

/*
 * Cuts a bar of soap layer by layer with a moving plane. The knife moves the plane's target, the
 * plane's `Update` carries its object there and throws shavings, and the active layer passes the
 * plane to its material in `LateUpdate`. When the plane is reset it raises `SetNextLayer`, on
 * which the soap controller hides the cut layer and activates the next, or finishes the level
 * after the last.
 */
#include "minigames/soap/soap.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/base/random.h"
#include "minigames/soap/soap_cutting_manager.h"

namespace {

constexpr float kBurstSeconds = 0.7f;
constexpr float kHitSeconds = 0.3f;
constexpr float kHitVolume = 0.8f;
constexpr float kHighestPitch = 1.2f;
constexpr float kHitIntensity = 0.75f;
constexpr float kLeastSharpness = 0.6f;

}  // namespace

// The position held at this moment is the one that `ResetPosition` returns to after each layer.
void Soap_PlaneController::Init() {
    _hapticSequenceStarts = false;
    _initialPos = _targetPos = _lastParticlePos = Object().Position();
}

// Sets the target as well as the object, because a connected plane writes its target over its
// position in the next `Update`.
void Soap_PlaneController::PlaceAt(Vector3 position) {
    _targetPos = position;
    Object().SetPosition(position);
}

void Soap_PlaneController::ResetPosition() {
    SetNextLayer.Raise();
    _particles->Stop();
    PlaceAt(_initialPos);
    // Travel towards the next burst is measured from here, so the jump back does not itself count
    // as cutting.
    _lastParticlePos = _initialPos;
}

void Soap_PlaneController::Update() {
    if (!_connected) return;
    Object().SetPosition(_targetPos);
    // Both ends are exclusive. With a start of 2 and an end of 1, a target at z 1.5 throws
    // shavings, while one at 2 or 1 does not.
    const bool inSoap = _targetPos.z > _particleEndPoint && _targetPos.z < _particleStartPoint;
    if (inSoap && glm::distance(_targetPos, _lastParticlePos) > _particleInverval) PlayParticle();
}

void Soap_PlaneController::PlayParticle() {
    _lastParticlePos = _targetPos;
    _particles->Play();
    // One sequence runs at a time; bursts that come during it add particles but no further hits.
    if (!_hapticSequenceStarts) StartRoutine(TriggerVibrationForAWhile(kBurstSeconds, kHitSeconds));
}

Routine Soap_PlaneController::TriggerVibrationForAWhile(float seconds, float interval) {
    _hapticSequenceStarts = true;
    float time = 0;
    float hapticPoint = 0;
    while (time < seconds) {
        time += Clock::DeltaTime();
        // The first hit waits for a full interval. At 60 frames a second, hits fall just after 0.3
        // and 0.6 seconds, and the loop ends at 0.7.
        if (time - hapticPoint > interval) {
            hapticPoint = time;
            HitTrigger();
        }
        co_await WaitFrame();
    }
    _hapticSequenceStarts = false;
}

void Soap_PlaneController::HitTrigger() {
    SoundManager::PlayOneShotWithRandomPitch(SoundTypes::PopSoap, 1, kHighestPitch, true, false, kHitVolume);
    VibrationManager::TransientVibration(kHitIntensity, Random::Looks().Range(kLeastSharpness, 1.0f));
}

void Soap_ShaderSlicer::Init(Soap_PlaneController& plane) {
    thisOneActive = false;
    rend = Object().Require<MeshRenderer>();
    _plane = plane;
}

// Runs after the frame's `Update` calls, so the material gets the position to which the plane has
// already moved.
void Soap_ShaderSlicer::LateUpdate() {
    if (!thisOneActive) return;
    Material& material = rend->OwnMaterial();
    material.SetVector("_PlaneNormal", {normal, 0});
    material.SetVector("_PlanePosition", {_plane->Object().Position(), 0});
}

void Soap_SoapController::Init(Soap_LevelData& level) {
    if (_layers.empty()) throw std::logic_error("a bar of soap needs at least one layer");
    for (const auto& layer : _layers) layer->Init(*_plane);
    _layerIndex = 0;
    // Has to follow the loop, since a layer's `Init` clears its active flag.
    _layers.front()->SetLayer();
    _currentLevel = level;
    _plane->SetNextLayer.Subscribe(*this, &Soap_SoapController::SetNextLayer);
}

void Soap_SoapController::SetNextLayer() {
    // The index moves on before the test. With three layers, the calls hide 0, 1 and 2, and the
    // third finds index 3 and finishes the level. One more call would make `at` throw.
    _layers.at(_layerIndex++)->Object().SetActive(false);
    if (_layerIndex == _layers.size()) {
        _currentLevel->FinishLevel();
    } else {
        _layers[_layerIndex]->SetLayer();
    }
}

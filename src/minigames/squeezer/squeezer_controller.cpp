/*
 * Lowers a press while a finger is held and bursts the object at a set height. `Update` feeds the
 * height to two one-shot activators, one for the burst and one for hiding the object. From the
 * burst on, tweens take over: one drives the press to its limit while others swell and fade the
 * haptic, after which `SqueezeFinished` is raised.
 */
#include "minigames/squeezer/squeezer_controller.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace MiniGame::Squeezer {
namespace {

constexpr float kHydraulicPitch = 0.7f;
constexpr float kHydraulicVolume = 0.6f;
constexpr float kHydraulicFadeSeconds = 0.2f;
constexpr float kPressIntensity = 0.45f;
constexpr float kPressHapticSeconds = 99;
constexpr float kDropSeconds = 0.5f;
constexpr float kRampSeconds = 0.25f;

void SetHapticIntensity(float intensity) {
    VibrationManager::UpdateContinuousHaptic(intensity, 1, kRampSeconds);
}

}  // namespace

void SectionActivator::Tick(float position) {
    // The point itself counts: with a point of 0.5, a height of 0.6 does nothing and 0.5 acts. A
    // default-constructed activator has no action and stays idle.
    if (_activated || !_onActivation || position > _activationPoint) return;
    _activated = true;
    _onActivation();
}

void SqueezerController::Initialize(Squeezer_Scripts::SqueezerInputManager& inputManager) {
    _squeezeActivator = {SqueezePoint, [this] { Burst(); }};
    _disappearActivator = {DisablePoint, [this] { DisableSqueezedObject(); }};
    inputManager.OnSelected.Subscribe(*this, &SqueezerController::OnSelected);
    inputManager.OnReleased.Subscribe(*this, &SqueezerController::OnReleased);
}

void SqueezerController::OnSelected() {
    _pressing = true;
    if (!_squeezed) SoundManager::PlayOneShot(SoundTypes::HidrolikDrag, kHydraulicPitch, true, true, kHydraulicVolume);
    // The long duration lets the haptic last as long as the finger is held; `OnReleased` is what
    // normally stops it.
    if (!_onVibrating) VibrationManager::ContinuousHaptic(kPressIntensity, 1, kPressHapticSeconds);
}

void SqueezerController::OnReleased() {
    _pressing = false;
    SoundManager::StopSound(SoundTypes::HidrolikDrag, true, kHydraulicFadeSeconds);
    // After the burst the haptic belongs to the tweens, and lifting the finger must not cut it
    // short.
    if (_onVibrating) return;
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
}

void SqueezerController::Update() {
    if (_squeezed) return;
    const float y = Object().Position().y;
    // Both activators see the height from before this frame's step, so a point crossed now acts in
    // the next frame.
    _squeezeActivator.Tick(y);
    _disappearActivator.Tick(y);
    if (_pressing) Object().SetPosition(Axis::Y, y - Speed * Clock::DeltaTime());
}

void SqueezerController::Burst() {
    for (const Handle<ParticleSystem>& system : _particles) {
        system->settings.bursts = {{.count = 1}};
        system->SetEmissionEnabled(true);
        system->Play();
    }
    SoundManager::PlayOneShot(SoundTypes::Squish);
    // Ends the work of `Update` from the next frame on, which leaves the press to the tween below.
    _squeezed = true;
    SoundManager::StopSound(SoundTypes::HidrolikDrag);
    _ahapVibrator->Vibrate();
    Tween::Move(Object(), Axis::Y, LimitY, kDropSeconds).Ease(Ease::OutQuart);
    OnSqueezing();
}

void SqueezerController::OnSqueezing() {
    _onVibrating = true;
    // Rises from the holding intensity of 0.45 to 1 in a quarter of a second and falls to 0 in
    // another, so `SqueezeFinished` comes about 0.5 seconds after the burst, as the press's drop
    // ends.
    Tween::Value(*this, kPressIntensity, 1.0f, kRampSeconds, SetHapticIntensity).OnComplete([this] {
        Tween::Value(*this, 1.0f, 0.0f, kRampSeconds, SetHapticIntensity).OnComplete([this] {
            SqueezeFinished.Raise();
        });
    });
}

void SqueezerController::DisableSqueezedObject() {
    SqueezedObject->SetActive(false);
}

}  // namespace MiniGame::Squeezer

/*
 * Spins a wheel to a slice that is drawn before the turning starts, then lets that slice pay out.
 * RotateWheel picks the slice and runs the tween, OnStopped hands over to the slice, and
 * OnTurnComplete follows once the slice has returned. rotateStarted stays set throughout, which
 * keeps a second spin from starting.
 */
#include "meta/wheel/wheel.h"

#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kSpinSeconds = 3;
constexpr int kFewestTurns = 2;
constexpr int kMostTurns = 4;
constexpr float kSliceDegrees = 360.0f / Wheel::kSlices;
/// How far from the middle of its slice a spin may stop.
constexpr float kJitterDegrees = 22.5f;
constexpr float kTickRate = 2;

}  // namespace

void Wheel::Activate(Action action) {
    Object().SetActive(true);
    _scaleTween.Cancel();
    _scaleTween = Tween::Scale(Object(), 1, kScaleSeconds).Ease(Ease::OutBack).Unscaled().OnComplete(std::move(action));
}

void Wheel::Deactivate(Action action) {
    _scaleTween.Cancel();
    _scaleTween = Tween::Scale(Object(), 0, kScaleSeconds).Ease(Ease::InBack).Unscaled();
    _scaleTween.OnComplete([this] { Object().SetActive(false); }).OnComplete(std::move(action));
}

int Wheel::DrawExtraSlices() const {
    return Random::Game().Range(0, kSlices);
}

void Wheel::RotateWheel() {
    if (std::exchange(rotateStarted, true)) return;
    const int extra = DrawExtraSlices();
    rotationCount = vibrationCount = kSlices * Random::Game().Range(kFewestTurns, kMostTurns + 1) + extra;
    // Set before the tween, so Prize() is valid as soon as this returns. With 3 turns and extra 2
    // the count is 20, the middle angle is -60 * 20.5 = -1230, the same as 210, and slice 4 is
    // there.
    _selectedSlice = Slices.at((kSlices - extra) % kSlices);

    // Brings the angle between -360 and 0, so that the spin only runs downwards: 210 becomes -150.
    const float from = -Math::Repeat(-WheelObject->LocalEulerAngles().z, 360);
    const float to = -kSliceDegrees * (rotationCount + 0.5f) - Random::Game().Range(-kJitterDegrees, kJitterDegrees);
    const auto turn = [this](float degrees) { WheelObject->SetLocalEulerAngles({0, 0, degrees}); };
    Tween::Value(*this, from, to, kSpinSeconds, turn).Ease(Ease::OutExpo).Unscaled().OnComplete([this] {
        OnStopped();
    });
}

void Wheel::OnStopped() {
    Particles->SetActive(true);
    _selectedSlice->OnSelected([this] {
        time = 0;
        // Cleared before the event, so that a handler can start the next spin.
        rotateStarted = false;
        OnTurnComplete.Raise();
    });
}

void Wheel::Update() {
    if (!rotateStarted || vibrationCount < 0) return;
    time = Math::Lerp(time, 1.0f, vibrationCount == 0 ? 1 : kTickRate / vibrationCount);
    if (time < kTickRate / rotationCount) return;
    --vibrationCount;
    VibrationManager::Vibrate(HapticTypes::LightImpact);
}

void RewardedWheel::RotateWheel() {
    // Only tested here: the base sets it, and would refuse to spin if it were set already.
    if (rotateStarted) return;
    _animator->SetFloat("Direction", 0);
    _animator->Play("Mega_Wheel_Gold_Shine");
    Wheel::RotateWheel();
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts

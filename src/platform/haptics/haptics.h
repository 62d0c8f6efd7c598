#pragma once

#include <vector>

enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

/// The vibration motor: here the rumble of any connected controller. Every request also shows in the `Trace`.
/// Intensity and sharpness are in [0, 1].
namespace Haptics {

void Vibrate();
void Haptic(HapticTypes type);
void TransientHaptic(float intensity, float sharpness);
/// A wave: each step lasts its milliseconds at its amplitude, from 0 to 255.
void AdvancedHapticPattern(const std::vector<int>& milliseconds, const std::vector<int>& amplitudes);
/// Changes the rest of the step that is playing, if one is.
void UpdateContinuousHaptic(float intensity, float sharpness);
void StopAllHaptics();

}  // namespace Haptics

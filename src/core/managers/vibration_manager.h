#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/haptics/haptics.h"

namespace Managers {

/// Owns the haptics' timers, so that they end with the main scene.
class AssetsManager : public Component {
public:
    void Initialize() { _instance = this; }
    static Handle<AssetsManager> Instance() { return _instance; }

private:
    static inline Handle<AssetsManager> _instance;
};

/// The game's one door to the vibration motor. A request is dropped when the player's switch is off, or while a
/// haptic at least as strong holds the motor: plain, preset, transient and series, in rising order.
class VibrationManager {
public:
    static void Vibrate();
    static void Vibrate(HapticTypes hapticType);
    static void TransientVibration(float intensity, float sharpness);
    /// A series: one haptic at the start, one after each period and one at the end.
    static void TriggerVibration(HapticTypes hapticType, float seconds, float vibrateAmountForSecond,
                                 bool ignoreTimeScale = false);
    /// A series that draws from the list, or goes round it.
    static void TriggerVibration(std::vector<HapticTypes> hapticTypes, float seconds, bool isRandom,
                                 float vibrateAmountForSecond, bool ignoreTimeScale = false);

    /// Continuous haptics are not played on this platform.
    static void ContinuousHaptic(float /*intensity*/, float /*sharpness*/, float /*duration*/) {}
    static void StopContinuousHaptic() {}
    static void UpdateContinuousHaptic(float intensity, float sharpness, float duration = 0);

    static void StopAllHaptics();
    /// Ends any series and frees the motor, whatever the switch says.
    static void ReleaseVibration();
    static bool IsVibrateEnabled();
    static void ManifestAdder() { Haptics::Vibrate(); }
};

}  // namespace Managers

using Managers::AssetsManager;
using Managers::VibrationManager;

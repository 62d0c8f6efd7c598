#include "minigames/squeezer/ahap_vibrator.h"

#include "core/managers/vibration_manager.h"

namespace MiniGame::Squeezer {

void AHAPVibrator::Vibrate() const {
    // It goes past the manager's lock, but not past the player's switch.
    if (!VibrationManager::IsVibrateEnabled()) return;
    Haptics::AdvancedHapticPattern(_wobbleAndroidPattern, _wobbleAndroidAmplitude);
}

}  // namespace MiniGame::Squeezer

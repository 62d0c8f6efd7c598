/*
 * Keeps a lesser vibration from cutting into a greater one. A request to vibrate passes
 * `TakeMotor`, which refuses it while an equal or higher lock is held, and otherwise holds its
 * lock until a timer frees it. A series keeps the lock for its whole length and repeats its
 * haptics on timers of its own. Locks and timers sit in one per-run state that the static
 * functions share.
 */
#include "core/managers/vibration_manager.h"

#include "core/managers/game_data_manager.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/time/tween.h"

namespace Managers {
namespace {

// The order is the ranking, compared by `TakeMotor`: a `Preset` gets through while a `Plain` is
// held, but not the other way round.
enum class Lock { Free, Plain, Preset, Transient, Series };

constexpr float kSingleLockSeconds = 0.2f;

struct State {
    Lock lock = Lock::Free;
    Tween lockTimer;
    Tween series;
    Tween seriesEnd;
};

const Tracked& TimerOwner() {
    return AssetsManager::Instance() ? *AssetsManager::Instance() : WholeRun();
}

bool TakeMotor(Lock lock, float seconds = kSingleLockSeconds) {
    State& state = PerRun<State>();
    if (!VibrationManager::IsVibrateEnabled() || state.lock >= lock) return false;
    state.lock = lock;
    // The former holder's timer would otherwise free the new lock too early.
    state.lockTimer.Cancel();
    state.lockTimer = Delay(TimerOwner(), seconds, [&state] { state.lock = Lock::Free; }).Unscaled();
    return true;
}

}  // namespace

void VibrationManager::Vibrate() {
    if (TakeMotor(Lock::Plain)) Haptics::Vibrate();
}

void VibrationManager::Vibrate(HapticTypes hapticType) {
    if (TakeMotor(Lock::Preset)) Haptics::Haptic(hapticType);
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
    if (TakeMotor(Lock::Transient)) Haptics::TransientHaptic(intensity, sharpness);
}

void VibrationManager::TriggerVibration(HapticTypes hapticType, float seconds, float vibrateAmountForSecond,
                                        bool ignoreTimeScale) {
    TriggerVibration(std::vector{hapticType}, seconds, false, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::TriggerVibration(std::vector<HapticTypes> hapticTypes, float seconds, bool isRandom,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
    // The empty list is refused before the lock is taken, and so `count` below is never 0.
    if (hapticTypes.empty() || !TakeMotor(Lock::Series, seconds)) return;
    State& state = PerRun<State>();
    // The lock runs on unscaled time, so a series on scaled time may still be playing when its
    // lock has come free.
    state.series.Cancel();
    state.seriesEnd.Cancel();

    // The counter is shared because `playNext` is copied into both timers. Two types in order then
    // play as first, second, first, wherever the call comes from.
    const Action playNext = [types = std::move(hapticTypes), isRandom, played = std::make_shared<int>(0)] {
        const int count = static_cast<int>(types.size());
        Haptics::Haptic(types[isRandom ? Random::Looks().Range(0, count) : (*played)++ % count]);
    };
    playNext();
    // Four vibrations a second give a period of 0.25 seconds. The first has already played above,
    // without waiting.
    const float period = 1 / vibrateAmountForSecond;
    state.series = Every(TimerOwner(), period, period, playNext).Unscaled(ignoreTimeScale);
    const Action finish = [&state, playNext] {
        state.lock = Lock::Free;
        state.series.Cancel();
        playNext();
    };
    state.seriesEnd = Delay(TimerOwner(), seconds, finish).Unscaled(ignoreTimeScale);
}

void VibrationManager::UpdateContinuousHaptic(float intensity, float sharpness, float /*duration*/) {
    Haptics::UpdateContinuousHaptic(intensity, sharpness);
}

void VibrationManager::StopAllHaptics() {
    if (IsVibrateEnabled()) Haptics::StopAllHaptics();
}

void VibrationManager::ReleaseVibration() {
    State& state = PerRun<State>();
    // Cancelled so that it cannot later free a lock that someone else has taken by then.
    state.lockTimer.Cancel();
    state.lock = Lock::Free;
    state.seriesEnd.Cancel(true);
    Haptics::StopAllHaptics();
}

bool VibrationManager::IsVibrateEnabled() {
    return GameDataManager::IsVibrateEnabled();
}

}  // namespace Managers

#include "platform/haptics/haptics.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "engine/base/per_run.h"
#include "engine/base/trace.h"
#include "engine/time/tween.h"

namespace Haptics {
namespace {

struct Pulse {
    float intensity;
    float sharpness;
    float seconds;
    float delay = 0;
};

constexpr float kTransientSeconds = 0.04f;
constexpr Pulse kPlainVibration{0.6f, 0.3f, 0.1f};

std::vector<Pulse> PulsesOf(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection: return {{0.25f, 0.9f, 0.02f}};
        case HapticTypes::Success: return {{0.4f, 0.6f, 0.04f}, {1, 0.6f, 0.08f, 0.1f}};
        case HapticTypes::Warning: return {{1, 0.5f, 0.08f}, {0.5f, 0.5f, 0.04f, 0.16f}};
        case HapticTypes::Failure: return {{0.6f, 0.3f, 0.05f}, {0.6f, 0.3f, 0.05f, 0.1f}, {1, 0.1f, 0.12f, 0.2f}};
        case HapticTypes::LightImpact: return {{0.35f, 0.6f, 0.03f}};
        case HapticTypes::MediumImpact: return {{0.6f, 0.5f, 0.05f}};
        case HapticTypes::HeavyImpact: return {{1, 0.3f, 0.08f}};
        case HapticTypes::RigidImpact: return {{0.9f, 1, 0.03f}};
        case HapticTypes::SoftImpact: return {{0.4f, 0, 0.08f}};
        case HapticTypes::None: break;
    }
    return {};
}

/// A controller has a heavy motor and a light one; sharpness shares the intensity between them.
void Rumble(const Pulse& pulse) {
    // A run without a window is not being held in anyone's hands.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GetKeyboardFocus()) return;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    const float strength = Math::Clamp01(pulse.intensity) * SDL_MAX_UINT16;
    const float sharpness = Math::Clamp01(pulse.sharpness);
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        if (!controller) controller = SDL_GameControllerOpen(device);
        if (!controller) continue;
        SDL_GameControllerRumble(controller, static_cast<Uint16>(strength * (1 - sharpness)),
                                 static_cast<Uint16>(strength * sharpness), static_cast<Uint32>(pulse.seconds * 1000));
    }
}

class Motor : public Tracked {
public:
    /// Replaces whatever is playing.
    void Play(const std::vector<Pulse>& pulses) {
        Tween::CancelAll(*this);
        for (const Pulse& pulse : pulses) {
            if (pulse.delay > 0) {
                Delay(*this, pulse.delay, [this, pulse] { Start(pulse); }).Unscaled();
            } else {
                Start(pulse);
            }
        }
    }

    void Retune(float intensity, float sharpness) {
        const auto left = static_cast<float>(_pulseEnd - Clock::RealTime());
        if (left > 0) Rumble({intensity, sharpness, left});
    }

private:
    void Start(const Pulse& pulse) {
        _pulseEnd = Clock::RealTime() + pulse.seconds;
        Rumble(pulse);
    }

    double _pulseEnd = 0;
};

void Play(std::string name, const std::vector<Pulse>& pulses, std::string details = {}) {
    Trace::Record(Trace::Kind::Haptic, std::move(name), std::move(details));
    PerRun<Motor>().Play(pulses);
}

std::string Details(float intensity, float sharpness) {
    return fmt::format(R"({{"intensity":{:.2f},"sharpness":{:.2f}}})", intensity, sharpness);
}

}  // namespace

void Vibrate() {
    Play("Vibrate", {kPlainVibration});
}

void Haptic(HapticTypes type) {
    Play(EnumName(type), PulsesOf(type));
}

void TransientHaptic(float intensity, float sharpness) {
    Play("Transient", {{intensity, sharpness, kTransientSeconds}}, Details(intensity, sharpness));
}

void AdvancedHapticPattern(const std::vector<int>& milliseconds, const std::vector<int>& amplitudes) {
    std::vector<Pulse> pulses;
    float start = 0;
    for (std::size_t step = 0; step < std::min(milliseconds.size(), amplitudes.size()); ++step) {
        pulses.push_back({amplitudes[step] / 255.0f, 0.5f, milliseconds[step] / 1000.0f, start});
        start += pulses.back().seconds;
    }
    Play("Pattern", pulses);
}

void UpdateContinuousHaptic(float intensity, float sharpness) {
    Trace::Record(Trace::Kind::Haptic, "UpdateContinuous", Details(intensity, sharpness));
    PerRun<Motor>().Retune(intensity, sharpness);
}

void StopAllHaptics() {
    Play("Stop", {{0, 0, 0}});
}

}  // namespace Haptics

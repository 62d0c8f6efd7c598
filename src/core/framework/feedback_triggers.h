#pragma once

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"

/// Lets clip events play sounds.
class TriggerSoundWithAnimatorEvent : public Component {
public:
    // Set by the scene.
    /// Turns every sound into the scream.
    bool _isZorbel = false;

    void TriggerSound(SoundTypes soundTypes) {
        SoundManager::PlayOneShot(_isZorbel ? SoundTypes::Wilhelm : soundTypes);
    }
};

/// Lets clip events play haptics.
class VibrationTriggerWithEvent : public Component {
public:
    void TriggerVibration(HapticTypes hapticType) { VibrationManager::Vibrate(hapticType); }
    void TriggerTransientHapticUp(float intensity) { VibrationManager::TransientVibration(intensity, kUpSharpness); }
    void TriggerTransientHapticDown(float intensity) {
        VibrationManager::TransientVibration(intensity, kDownSharpness);
    }

private:
    static constexpr float kUpSharpness = 1;
    static constexpr float kDownSharpness = 0.3f;
};

/// Ticks as a scroll view's content moves.
class ViewportScrollHaptics : public Component {
public:
    // Set by the scene.
    /// The scrolled content.
    Handle<RectTransform> _rectTransform;
    int _hapticThreshold = 30;
    int _scrollLeftX = 0;
    int _scrollRightX = -1800;

    void OnEachScrollHaptic(Vector2 /*value*/) {
        _currentX = static_cast<int>(std::lrint(_rectTransform->offset.x + _rectTransform->Object().LocalPosition().x));
        if (_currentX < _scrollRightX || _currentX > _scrollLeftX || !IsUniqueVibration()) return;
        _lastVibratedX = _currentX;
        VibrationManager::Vibrate(HapticTypes::LightImpact);
    }

    bool IsUniqueVibration() const { return std::abs(_currentX - _lastVibratedX) >= _hapticThreshold; }

private:
    int _currentX = 0;
    int _lastVibratedX = 0;
};

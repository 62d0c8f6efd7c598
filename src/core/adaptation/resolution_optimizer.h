#pragma once

#include <limits>

#include "engine/scene/component.h"

/// Measures the frame rate while a level is played, and starts the next with the 3D picture's resolution lowered by
/// as much as it fell short. It never raises it again.
class ResolutionOptimizer : public Component {
public:
    // Set by the scene.
    int _targetFrameRate = 60;
    float _minRatio = 0.5f;

    /// The share of the native resolution that the samples ask for; 0 before the first.
    static float AverageRatio();
    static float CurrentSetRatio();

    void ResolutionSet();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void OnLevelSessionStarted();
    void AddSample(float frameRate);

    float _minSetRatio = std::numeric_limits<float>::max();
    bool _isFirstLevel = true;
    float _timePassed = 0;
    float _totalRate = 0;
    int _count = 0;
    int _avg_ratioItemCount = 0;
};

#pragma once

#include "engine/scene/component.h"

/// Passes ad results on to `MX_AdUtility`, makes the first requests, and times the gap between interstitials.
class MaravexUtilityManager final : public Component {
public:
    static Handle<MaravexUtilityManager> Instance();

    /// The gap has passed, and no rewarded ad ended within the last second.
    bool CanShowInterstitial() const;
    /// Requests ads once the ad service is running, and starts the gap afresh.
    void OnRestart();

private:
    void OnCreate() override;
    void Start() override { OnRestart(); }
    Routine CountGap();

    RoutineHandle _initialRequestRoutine;
    RoutineHandle _gapRoutine;
    /// When the last rewarded ad ended, in real seconds.
    double _time = 0;
    /// Seconds in the foreground since the last interstitial or restart.
    double _interstitalWaitTimer = 0;
};

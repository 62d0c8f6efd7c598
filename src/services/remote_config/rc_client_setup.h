#pragma once

#include <string>

#include "engine/events/event.h"
#include "platform/analytics/parameters.h"

namespace ABTRConfig {

/// The attributes sent with each fetch, and what is done with the answer.
class RCClientSetup {
public:
    struct AppAttributes {
        std::string CurrentConfigID;
        int DaysPassedFromLastLogin = 0;
        bool IsFirstSession = false;
        float TotalSpentHoursInGame = 0;
        /// 1 when there is an advertising identifier.
        int QBI = 0;
        int BuildNumber = 0;
        int TotalInterstitialShown = 0;
        int TotalRewardedShown = 0;

        AnalyticParameters ToParameters() const;
    };

    struct UserAttributes {
        AnalyticParameters ToParameters() const { return {}; }
    };

    /// Raised when the game should read its own keys through `RCManager`, which the services cannot do for it.
    static inline Event<> ApplyingGameKeys;

    explicit RCClientSetup(AppAttributes attributes) : appAttributes(std::move(attributes)) {}

    AppAttributes appAttributes;
    UserAttributes userAttributes;

    /// Applies the current configuration and restarts the ads. A resume apply leaves the game's keys alone;
    /// the start-up apply sends no events.
    void ApplyConfiguration(bool isStartupApply, bool isAppResumeApply);
    void ApplySettingsOnApplicationStart() { ApplyingGameKeys.Raise(); }
    void ApplySettingsOnApplicationResumed() {}
};

}  // namespace ABTRConfig

#pragma once

#include <string>

#include "platform/analytics/parameters.h"
#include "services/maravex/analytics/analytic_platform.h"

/// How the game and the services send analytics. Tracing adds the game-progress parameters that the caller did not
/// set; a funnel event is followed by "GD_EventComplete". Every event also shows in the `Trace`, booted or not.
class MX_AnalyticsUtility {
public:
    static void SendEvent(const std::string& eventName, bool withGameProgressTracing, bool isFunnelEvent,
                          const AnalyticPlatforms& toPlatforms = AllAnalyticPlatforms());
    static void SendEventWithValue(const std::string& eventName, float value);

    /// With tracing, the game-progress keys stay in `parameters`.
    static void SendEventWithParameters(const std::string& eventName, AnalyticParameters& parameters,
                                        bool withGameProgressTracing, bool isFunnelEvent,
                                        const AnalyticPlatforms& platforms = AllAnalyticPlatforms());
    static void SendEventWithParameters(const std::string& eventName, AnalyticParameters&& parameters,
                                        bool withGameProgressTracing, bool isFunnelEvent,
                                        const AnalyticPlatforms& platforms = AllAnalyticPlatforms()) {
        SendEventWithParameters(eventName, parameters, withGameProgressTracing, isFunnelEvent, platforms);
    }

    static void SetUserProperties(const TextMap& dictionary);
    static void SetUserProperty(const std::string& property, const std::string& value);
};

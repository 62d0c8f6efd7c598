/*
 * Hands events and user properties to the analytic manager. Events that want tracing or funnel
 * reporting go through Send, which asks the game-progress provider for its parameters, adds them
 * to the event and may follow it with a completion event. Plain events, single values and user
 * properties skip that step. Nothing is kept here between calls.
 */
#include "services/maravex/analytics/mx_analytics_utility.h"

#include "services/maravex/analytics/analytic_manager.h"
#include "services/maravex/analytics/in_game_analytics_provider.h"
#include "services/maravex/maravex.h"
#include "services/maravex/utilities/utilities.h"

namespace {

// Holds the platform lists by reference, so it must not outlive the call that it is built for. The
// two lists are separate because the completion event may go to other platforms than the event
// itself.
struct Delivery {
    bool withGameProgressTracing;
    bool isFunnelEvent;
    const AnalyticPlatforms& platforms;
    const AnalyticPlatforms& funnelPlatforms;
};

void Send(const std::string& eventName, AnalyticParameters& parameters, const Delivery& delivery) {
    AnalyticParameters progress;
    // Read once for both uses, so the event and its completion event report the same level.
    if (delivery.withGameProgressTracing || delivery.isFunnelEvent) {
        progress = AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters();
    }
    if (delivery.withGameProgressTracing) {
        DictionaryUtilities::AddRange(parameters, progress, DictionaryUtilities::ConflictMode::SKIP);
    }
    Maravex::AnalyticManager().SendEvent(eventName, parameters, delivery.platforms);
    if (!delivery.isFunnelEvent) return;

    // Taken from the progress and not from `parameters`: a "LevelIndex" that the caller set itself
    // stays in its own event and does not reach the completion event.
    AnalyticParameters funnel = DictionaryUtilities::GetSubDictionary(progress, {"LevelIndex", "LevelTag"});
    funnel["EventName"] = eventName;
    Maravex::AnalyticManager().SendEvent("GD_EventComplete", funnel, delivery.funnelPlatforms);
}

}  // namespace

void MX_AnalyticsUtility::SendEvent(const std::string& eventName, bool withGameProgressTracing, bool isFunnelEvent,
                                    const AnalyticPlatforms& toPlatforms) {
    // With neither flag there is nothing to add, so the event goes out through the overload
    // without parameters.
    if (!withGameProgressTracing && !isFunnelEvent) return Maravex::AnalyticManager().SendEvent(eventName, toPlatforms);
    AnalyticParameters parameters;
    // `toPlatforms` limits only the event itself; its completion event goes to all platforms.
    // SendEventWithParameters limits both to the same list.
    Send(eventName, parameters, {withGameProgressTracing, isFunnelEvent, toPlatforms, AllAnalyticPlatforms()});
}

void MX_AnalyticsUtility::SendEventWithValue(const std::string& eventName, float value) {
    Maravex::AnalyticManager().SendEvent(eventName, value, AllAnalyticPlatforms());
}

void MX_AnalyticsUtility::SendEventWithParameters(const std::string& eventName, AnalyticParameters& parameters,
                                                  bool withGameProgressTracing, bool isFunnelEvent,
                                                  const AnalyticPlatforms& platforms) {
    Send(eventName, parameters, {withGameProgressTracing, isFunnelEvent, platforms, platforms});
}

void MX_AnalyticsUtility::SetUserProperties(const TextMap& dictionary) {
    Maravex::AnalyticManager().SetUserProperties(dictionary);
}

void MX_AnalyticsUtility::SetUserProperty(const std::string& property, const std::string& value) {
    Maravex::AnalyticManager().SetUserProperty(property, value);
}

/*
 * Passes events to the attribution SDK and copies the resulting attribution into the Firebase user
 * properties. Events given by name are first packed into an AppTrackingEvent, so both ways of
 * tracking end in the same virtual TrackEvent, where game progress, revenue and the caller's pairs
 * are merged. Initialize stores the configuration, starts the SDK and then waits on a coroutine
 * runner for the first attribution.
 */
#include "services/maravex/attribution/app_tracking_manager.h"

#include "services/maravex/analytics/firebase_user_properties.h"
#include "services/maravex/analytics/in_game_analytics_provider.h"
#include "services/maravex/maravex.h"
#include "services/maravex/utilities/coroutine_runner.h"

namespace Quillbrook::Maravex {
namespace {

// The bound `i + 1 < size` leaves out a last key without a value: {"a", "1", "b"} gives only a =
// 1. Written as `size - 1` it would wrap around for an empty list. Keys already in the map are
// overwritten.
void AddPairs(TextMap& parameters, const std::vector<std::string>& list) {
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) parameters[list[i]] = list[i + 1];
}

}  // namespace

void IAppTrackingManager::TrackEvent(const std::string& eventName, const TextMap& callbackParams,
                                     bool withGameProgressTracing) {
    AppTrackingEvent event(eventName);
    for (const auto& [key, value] : callbackParams) event.addCallbackParameter(key, value);
    TrackEvent(event, withGameProgressTracing);
}

// Keys that the provider does not know at the moment are left out, not sent empty. "SOUND_ENABLED"
// is not among those picked.
TextMap IAppTrackingManager::ProgressParameters() {
    const AnalyticParameters progress = AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters();
    TextMap texts;
    for (const char* key : {"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"}) {
        if (const AnalyticValue* value = progress.Find(key)) texts[key] = ToText(*value);
    }
    return texts;
}

namespace Production {

void AppTrackingManager::Initialize(const AppTrackingManagerConfig& appTrackingManagerConfig) {
    if (_isInitilized) return;
    _config = appTrackingManagerConfig;
    AttributionSdk& sdk = AttributionSdk::Get();
    sdk.Start({.appToken = _config.appToken, .onAttributionChanged = &OnAttributionChanged});
    // The wait runs on a child object of the Maravex instance, so it does not depend on the scene
    // that is loaded.
    auto& runner = Maravex::Instance()->Object().AddChild("AnalyticsRoutineRunner").Add<CoroutineRunner>();
    DoAfterCondition(
        runner, [&sdk] { return sdk.CurrentAttribution().has_value(); },
        [this, &sdk] {
            // The dereference relies on the condition above, which holds only once there is an
            // attribution.
            OnAttributionChanged(*sdk.CurrentAttribution());
            _isInitilized = true;
        });
}

// Reached both from the SDK, when the attribution changes, and from the wait in Initialize. It is
// static because the SDK gets it as a plain function.
void AppTrackingManager::OnAttributionChanged(const AttributionSdk::Attribution& attribution) {
    FirebaseUserProperties::SetMX_Tracker(attribution.trackerToken);
    FirebaseUserProperties::SetMX_TrackerName(attribution.trackerName);
    FirebaseUserProperties::SetMX_UID(attribution.deviceId);
}

void AppTrackingManager::TrackUCS(bool status) {
    // A configuration without this id turns the report off.
    if (!_config.ucsId.empty()) TrackEvent(_config.ucsId, {{"ok", status ? "1" : "0"}}, false);
}

void AppTrackingManager::TrackEvent(AppTrackingEvent& trackingEvent, bool withGameProgressTracing) {
    AttributionSdk::TrackedEvent event{.token = trackingEvent.EventToken(),
                                       .transactionId = trackingEvent.TransactionId(),
                                       .callbackId = trackingEvent.CallbackId()};
    // Must come before the caller's pairs are added, as it replaces the whole map.
    if (withGameProgressTracing) event.callbackParameters = ProgressParameters();
    // The currency decides whether there is revenue to report; an amount with an empty currency is
    // not sent.
    if (!trackingEvent.Currency().empty()) {
        event.revenue = trackingEvent.Revenue();
        event.currency = trackingEvent.Currency();
    }
    // Added on top of the progress parameters, so a "LevelIndex" from the caller replaces the one
    // of the game.
    AddPairs(event.callbackParameters, trackingEvent.CallbackList());
    AddPairs(event.partnerParameters, trackingEvent.PartnerList());
    AttributionSdk::Get().Track(event);
}

}  // namespace Production
}  // namespace Quillbrook::Maravex

/*
 * Sends events and user properties to the analytics handlers, and holds them back until they can
 * be delivered. Two conditions must be met, in either order: analytics has been enabled, and
 * Firebase has reported that it is initialised. Calls made before enabling are dropped, calls made
 * between the two are queued, and whichever condition comes last releases the queue. Consent
 * bypasses this gate and goes straight to the handlers.
 */
#include "services/maravex/analytics/analytic_manager.h"

#include "engine/base/trace.h"
#include "services/maravex/analytics/firebase_user_analytics.h"
#include "services/maravex/maravex_logger.h"

namespace Quillbrook::Maravex::Production {
namespace {

// Changes the caller's own parameters and returns the same object, so the entries without a value
// are gone for the caller as well.
const AnalyticParameters& RemoveNulls(AnalyticParameters& parameters) {
    parameters.RemoveIf([](const AnalyticParameters::Entry& entry) {
        if (!std::holds_alternative<std::monostate>(entry.second)) return false;
        MaravexLogger::LogErrorFormat("Value for key \"{}\" is NULL! Extracting from dictionary...", entry.first);
        return true;
    });
    return parameters;
}

// Takes the parameters by value, so that adding "Value" for the trace does not change what the
// handlers receive.
void TraceEvent(const std::string& label, AnalyticParameters parameters, std::optional<float> value) {
    if (!Trace::Recorded.HasSubscribers()) return;
    if (value) parameters["Value"] = *value;
    Trace::Record(Trace::Kind::Event, label, "{\"parameters\":" + ToJson(parameters) + "}");
}

}  // namespace

void AnalyticManager::Initialize() {
    // A ladder step counts as sent once it is asked for, so the first one waits until it can be delivered.
    _held.emplace_back([] { FirebaseUserAnalytics::SendEstLTVUpdatedEvents(0); });
    // Put straight into the queue, because `WhenReady` would drop it while analytics is not yet
    // enabled.
    _gameAnalyticsHandler.Initialize();
    FirebaseAnalyticsHandler::Initialized.Subscribe(*this, [this] {
        _isInitialized = true;
        ReleaseHeld();
    });
    _facebookAnalyticsHandler.Initialize();
    // Comes after the subscription above, so that an `Initialized` event raised during this call
    // is not missed.
    _firebaseAnalyticsHandler.Initialize();
}

void AnalyticManager::EnableAnalytics() {
    _isEnabled = true;
    ReleaseHeld();
}

// An event sent before `EnableAnalytics` is lost for good; one sent after it but before Firebase
// is ready is delivered later.
void AnalyticManager::WhenReady(Action call) {
    if (!_isEnabled) return;
    if (_isInitialized) return call();
    _held.push_back(std::move(call));
}

void AnalyticManager::ReleaseHeld() {
    if (!_isEnabled || !_isInitialized) return;
    // The queue is emptied before the first call runs. A held call can therefore send events of
    // its own without changing the list being walked, and a second release does not repeat
    // anything. Calls run in the order they were queued.
    for (const Action& call : std::exchange(_held, {})) call();
}

void AnalyticManager::SetConsentStatus(bool consentStatus) {
    _gameAnalyticsHandler.SetConsentStatus(consentStatus);
    _firebaseAnalyticsHandler.SetConsentStatus(consentStatus);
    _facebookAnalyticsHandler.SetConsentStatus(consentStatus);
}

void AnalyticManager::SendEvent(const std::string& eventName, const AnalyticPlatforms& platforms) {
    if (CheckPlatforms(platforms, /*withValue=*/false)) Send(eventName, {}, std::nullopt, platforms);
}

void AnalyticManager::SendEvent(const std::string& eventName, float value, const AnalyticPlatforms& platforms) {
    if (CheckPlatforms(platforms, /*withValue=*/true)) Send(eventName, {}, value, platforms);
}

void AnalyticManager::SendEvent(const std::string& label, AnalyticParameters& parameters) {
    Send(label, RemoveNulls(parameters), std::nullopt, AllAnalyticPlatforms());
}

void AnalyticManager::SendEvent(const std::string& label, AnalyticParameters& parameters, float value) {
    Send(label, RemoveNulls(parameters), value, AllAnalyticPlatforms());
}

void AnalyticManager::SendEvent(const std::string& label, AnalyticParameters& parameters,
                                const AnalyticPlatforms& platforms) {
    // The whole list is checked before anything is sent, so one unknown platform throws and none
    // of the others receives the event. An empty list sends and traces nothing.
    for (const AnalyticPlatform platform : platforms) {
        if (!std::ranges::count(AllAnalyticPlatforms(), platform)) throw std::out_of_range("No such AnalyticPlatform");
    }
    if (!platforms.empty()) Send(label, RemoveNulls(parameters), std::nullopt, platforms);
}

void AnalyticManager::Send(const std::string& label, const AnalyticParameters& parameters, std::optional<float> value,
                           const AnalyticPlatforms& platforms) {
    TraceEvent(label, parameters, value);
    // The trace above is written even if analytics is disabled and the event is then dropped. The
    // capture copies the label, parameters and platforms, because a queued call may run long after
    // the caller's objects are gone.
    WhenReady([=, this] {
        for (const AnalyticPlatform platform : platforms) {
            switch (platform) {
                // This handler gets only the label and the value; the parameters go to the other
                // two.
                case AnalyticPlatform::GameAnalytics: _gameAnalyticsHandler.SendEvent(label, value); break;
                case AnalyticPlatform::Firebase: _firebaseAnalyticsHandler.SendEvent(label, parameters, value); break;
                case AnalyticPlatform::Facebook: _facebookAnalyticsHandler.SendEvent(label, parameters, value); break;
            }
        }
    });
}

void AnalyticManager::SetCustomDimension(const std::string& label, int value, const Buckets& dimension) {
    if (const auto bucket = PickBucket(value, dimension)) SetUserProperty(label, *bucket);
}

// Each bound becomes a bucket named after itself: {10, 50} gives "10" with 10 and "50" with 50,
// and a repeated bound adds nothing.
void AnalyticManager::SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) {
    Buckets buckets;
    for (const int bound : valueList) buckets[std::to_string(bound)] = bound;
    SetCustomDimension(propertyLabel, value, buckets);
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, const std::string& value) {
    SetUserProperties({{propertyLabel, value}});
}

// User properties go to Firebase alone, under the same rule as events: dropped before enabling,
// queued until it is ready.
void AnalyticManager::SetUserProperties(const TextMap& dictionary) {
    WhenReady([this, dictionary] { _firebaseAnalyticsHandler.SetUserProperties(dictionary); });
}

void AnalyticManager::OnPauseStatusChanged(bool paused) {
    WhenReady([this, paused] { _facebookAnalyticsHandler.OnPauseStatusChanged(paused); });
}

}  // namespace Quillbrook::Maravex::Production

/*
 * Puts start-up, consent and event calls onto three service SDKs that start in different ways.
 * FirebaseManager checks the dependencies, keeps the outcome in per-run state and raises
 * OnInitializeFinish, which FirebaseAnalyticsHandler turns into its own _initialized flag and the
 * Initialized event. Until that flag is set, its events and user properties are dropped and just
 * the consent answer is kept. The Facebook handler holds no flag of its own and asks its SDK on
 * each call.
 */
#include "services/maravex/analytics/analytics_handlers.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "platform/ads/consent_sdk.h"

namespace Quillbrook::Maravex::Production {
namespace {

struct StartUp {
    FirebaseInitializeStatus status = FirebaseInitializeStatus::None;
};

constexpr const char* kSendEventWithParameters =
    "FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, object> parameters)";

}  // namespace

std::optional<std::string> PickBucket(int value, const Buckets& buckets) {
    std::optional<std::string> pick;
    for (const auto& [name, bound] : buckets) {
        // There is no early exit, so the result relies on ascending bounds. With bounds 0, 10 and
        // 50, a value of 12 picks the second name and -1 picks none.
        if (bound <= value) pick = name;
    }
    return pick;
}

void GameAnalyticsHandler::SetCustomDimension(int slot, int value, const Buckets& dimension) {
    if (const auto bucket = PickBucket(value, dimension)) GameAnalyticsSdk::Get().SetCustomDimension(slot, *bucket);
}

void FirebaseManager::Initialize() {
    // Set ahead of the check, so that a second caller waits for the running start-up and an
    // immediate answer is not overwritten.
    PerRun<StartUp>().status = FirebaseInitializeStatus::Initializing;
    AppAnalyticsSdk::Get().CheckDependencies([](AppAnalyticsSdk::DependencyStatus result) {
        const bool available = result == AppAnalyticsSdk::DependencyStatus::Available;
        if (!available) {
            ::Log::Warning("FirebaseManager -> Could not resolve all Firebase dependencies: {}", EnumName(result));
        }
        // The status is stored before the event is raised, because the event carries what
        // InitializeStatus() reads back.
        PerRun<StartUp>().status =
            available ? FirebaseInitializeStatus::Initialized : FirebaseInitializeStatus::InitializeError;
        OnInitializeFinish.Raise(InitializeStatus());
    });
}

FirebaseInitializeStatus FirebaseManager::InitializeStatus() {
    return PerRun<StartUp>().status;
}

void FirebaseManager::SetLogLevel(int level) {
    ::Log::Info("SetLogLevel -> {}", level);
    AppAnalyticsSdk::Get().LogLevel = level;
}

void FirebaseAnalyticsHandler::Initialize() {
    // Repeated calls must not subscribe twice, or one finished start-up would be handled twice.
    if (!std::exchange(_initCalled, true)) {
        FirebaseManager::OnInitializeFinish.Subscribe(*this, &FirebaseAnalyticsHandler::OnInitializeFinish);
    }
    // None starts the service, and Initializing leaves the answer to the subscription. After the
    // end, good or bad, the event has already passed, so the handler is called directly; a failed
    // start is reported again, not retried.
    const FirebaseInitializeStatus status = FirebaseManager::InitializeStatus();
    if (status == FirebaseInitializeStatus::None) {
        FirebaseManager::Initialize();
    } else if (status != FirebaseInitializeStatus::Initializing) {
        OnInitializeFinish(status);
    }
}

void FirebaseAnalyticsHandler::OnInitializeFinish(FirebaseInitializeStatus status) {
    _initialized = status == FirebaseInitializeStatus::Initialized;
    // Needs _initialized to be set already, since SetConsentStatus checks it. It runs before
    // Initialized is raised, so listeners that send events do so with the player's answer applied.
    if (_initialized && _consentStatus) SetConsentStatus(*_consentStatus);
    Initialized.Raise();
}

void FirebaseAnalyticsHandler::SetConsentStatus(bool consent) {
    _consentStatus = consent;
    if (_initialized) AppAnalyticsSdk::Get().SetCollectionEnabled(consent);
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& label, const AnalyticParameters* parameters) {
    if (parameters) return SendEvent(label, *parameters, std::nullopt);
    Log::Error(
        "{} - parameters can not be null if you use this method. If parameters will be null, then please use "
        "FirebaseAnalyticsHandler.SendEvent(string eventName).",
        kSendEventWithParameters);
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& label, const AnalyticParameters& parameters,
                                         std::optional<float> value) {
    if (!_initialized) return;
    AnalyticParameters texts;
    for (const auto& [key, parameter] : parameters) {
        if (std::holds_alternative<std::monostate>(parameter)) {
            Log::Error("{} - Parameter ({}) is NULL!", kSendEventWithParameters, key);
            // The event still goes out, with the key's name under this marker. Of several null
            // parameters, the marker names the last one met.
            texts["NotExpectedParameterTypeForKey"] = key;
        } else {
            texts[key] = ToText(parameter);
        }
    }
    // Added as a number after the texts, so it replaces a parameter that is also called "Value".
    if (value) texts["Value"] = *value;
    AppAnalyticsSdk::Get().LogEvent(label, texts);
}

void FirebaseAnalyticsHandler::SetUserProperties(const TextMap& properties) {
    if (!_initialized) return;
    for (const auto& [name, value] : properties) AppAnalyticsSdk::Get().SetUserProperty(name, value);
}

void FacebookAnalyticsHandler::Initialize() {
    AppEventsSdk& sdk = AppEventsSdk::Get();
    // Coming back from a pause also leads here, and then the running SDK just needs to be
    // activated again.
    if (sdk.IsInitialized()) return sdk.ActivateApp();
    sdk.Start([&sdk] {
        if (!sdk.IsInitialized()) return Log::Warning("Failed to Initialize the Facebook SDK");
        sdk.ActivateApp();
        // SetConsentStatus does nothing before the SDK runs, so the current answer is fetched here
        // once it does.
        sdk.SetAdvertiserIdCollectionEnabled(ConsentSdk::Get().CanCollectPersonalInfo());
    });
}

void FacebookAnalyticsHandler::SetConsentStatus(bool consent) {
    if (AppEventsSdk::Get().IsInitialized()) AppEventsSdk::Get().SetAdvertiserIdCollectionEnabled(consent);
}

void FacebookAnalyticsHandler::SendEvent(const std::string& label, const AnalyticParameters& parameters,
                                         std::optional<float> value) {
    if (!AppEventsSdk::Get().IsInitialized()) return Log::Warning("Facebook Analytics not initialized");
    AppEventsSdk::Get().LogAppEvent(label, value, parameters);
}

}  // namespace Quillbrook::Maravex::Production

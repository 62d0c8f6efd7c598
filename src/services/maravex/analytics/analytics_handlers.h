#pragma once

#include "platform/analytics/analytics_sdks.h"
#include "services/maravex/analytics/i_analytic_manager.h"

// One handler for each of the three analytics services.
namespace Quillbrook::Maravex::Production {

/// The name of the last bucket whose bound `value` reaches; nothing when it reaches none.
std::optional<std::string> PickBucket(int value, const Buckets& buckets);

class GameAnalyticsHandler {
public:
    void Initialize() { CreateGameAnalyticsObject().Initialize(); }
    /// Brings the service's object into being.
    static GameAnalyticsSdk& CreateGameAnalyticsObject() { return GameAnalyticsSdk::Get(); }
    void SetConsentStatus(bool consent) { GameAnalyticsSdk::Get().SetEventSubmissionEnabled(consent); }
    void SendEvent(const std::string& eventName, std::optional<float> value = {}) {
        GameAnalyticsSdk::Get().NewDesignEvent(eventName, value);
    }
    void SetCustomDimension01(int value, const Buckets& dimension) { SetCustomDimension(1, value, dimension); }
    void SetCustomDimension02(int value, const Buckets& dimension) { SetCustomDimension(2, value, dimension); }
    void SetCustomDimension03(int value, const Buckets& dimension) { SetCustomDimension(3, value, dimension); }

private:
    void SetCustomDimension(int slot, int value, const Buckets& dimension);
};

enum class FirebaseInitializeStatus { None, Initializing, Initialized, InitializeError };

/// The start-up of the app-analytics service.
class FirebaseManager {
public:
    static inline Event<FirebaseInitializeStatus> OnInitializeFinish;

    static void Initialize();
    static FirebaseInitializeStatus InitializeStatus();
    static int LogLevel() { return AppAnalyticsSdk::Get().LogLevel; }
    static void SetLogLevel(int level);
    static void Log(const std::string&) {}
};

/// Drops everything until the service has started, and for good if it fails to.
class FirebaseAnalyticsHandler : public Tracked {
public:
    /// Raised when the start-up has ended, well or not.
    static inline Event<> Initialized;

    void Initialize();
    /// An answer given before the start-up is kept for it.
    void SetConsentStatus(bool consent);
    void SendEvent(const std::string& eventName) { SendEvent(eventName, {}, std::nullopt); }
    /// Refuses a missing dictionary.
    void SendEvent(const std::string& label, const AnalyticParameters* parameters);
    /// The parameters go as texts, and after them "Value".
    void SendEvent(const std::string& label, const AnalyticParameters& parameters, std::optional<float> value);
    void SetUserProperties(const TextMap& properties);

private:
    void OnInitializeFinish(FirebaseInitializeStatus status);

    bool _initCalled = false;
    bool _initialized = false;
    std::optional<bool> _consentStatus;
};

class FacebookAnalyticsHandler {
public:
    void Initialize();
    void SetConsentStatus(bool consent);
    void SendEvent(const std::string& label, const AnalyticParameters& parameters = {},
                   std::optional<float> value = {});
    void OnPauseStatusChanged(bool paused) {
        if (!paused) Initialize();
    }
};

}  // namespace Quillbrook::Maravex::Production

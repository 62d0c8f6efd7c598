#pragma once

#include "services/maravex/analytics/analytics_handlers.h"

namespace Quillbrook::Maravex::Production {

/// Fans analytics out to the three services. A call is dropped while analytics are disabled, and held until the
/// app-analytics service has reported its start-up. Null parameters are removed from the caller's dictionary.
class AnalyticManager final : public IAnalyticManager, public Tracked {
public:
    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    void EnableAnalytics() override;
    void DisableAnalytics() override { _isEnabled = false; }
    bool IsEnabled() const override { return _isEnabled; }
    /// Takes effect at once, enabled or not.
    void SetConsentStatus(bool consentStatus) override;

    void SendEvent(const std::string& eventName, const AnalyticPlatforms& platforms) override;
    void SendEvent(const std::string& eventName, float value, const AnalyticPlatforms& platforms) override;
    void SendEvent(const std::string& label, AnalyticParameters& parameters) override;
    void SendEvent(const std::string& label, AnalyticParameters& parameters, float value) override;
    /// Throws `std::out_of_range` for a platform that does not exist.
    void SendEvent(const std::string& label, AnalyticParameters& parameters, const AnalyticPlatforms& platforms);

    void SetCustomDimension(const std::string& label, int value, const Buckets& dimension) override;
    void SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) override;
    void SetUserProperty(const std::string& propertyLabel, const std::string& value) override;
    void SetUserProperties(const TextMap& dictionary);
    void OnPauseStatusChanged(bool paused) override;

private:
    void Send(const std::string& label, const AnalyticParameters& parameters, std::optional<float> value,
              const AnalyticPlatforms& platforms);
    void WhenReady(Action call);
    void ReleaseHeld();

    GameAnalyticsHandler _gameAnalyticsHandler;
    FirebaseAnalyticsHandler _firebaseAnalyticsHandler;
    FacebookAnalyticsHandler _facebookAnalyticsHandler;
    bool _isEnabled = false;
    bool _isInitialized = false;
    std::vector<Action> _held;
};

}  // namespace Quillbrook::Maravex::Production

/*
 * Separates what the services need for attribution from the class that talks to the SDK. The base
 * keeps the configuration, answers for the event ids in it and turns an event given by name into
 * an AppTrackingEvent; the derived class does the sending. Initialize has to come first, since the
 * ids and the SDK's token come from the configuration that it stores.
 */
#pragma once

#include "platform/attribution/attribution_sdk.h"
#include "services/maravex/attribution/app_tracking_event.h"
#include "services/maravex/config_records.h"

namespace Quillbrook::Maravex {

class IAppTrackingManager {
public:
    virtual ~IAppTrackingManager() = default;

    virtual void Initialize(const AppTrackingManagerConfig& appTrackingManagerConfig) = 0;
    /// Reports a change of consent.
    virtual void TrackUCS(bool status) = 0;
    /// `eventName` is the event's token.
    void TrackEvent(const std::string& eventName, const TextMap& callbackParams, bool withGameProgressTracing);
    // The one overload that an implementation supplies; the overload by name ends here too.
    virtual void TrackEvent(AppTrackingEvent& trackingEvent, bool withGameProgressTracing) = 0;

    // The ids are references into `_config`, so a later Initialize changes what they show.
    const std::string& GetInterstitialEventId() const { return _config.interstitialEventId; }
    const std::string& GetRewardedEventId() const { return _config.rewardedEventId; }
    const std::string& GetInterstitialOpportunityEventId() const { return _config.interstitialOppEventId; }
    const std::string& GetRewardedOpportunityEventId() const { return _config.rewardedOppEventId; }

protected:
    /// The game-progress parameters that an attribution event carries.
    static TextMap ProgressParameters();

    AppTrackingManagerConfig _config;
};

namespace Production {

// Overriding one TrackEvent would hide the other overload of the base; the using declaration keeps
// both callable on this type.
class AppTrackingManager final : public IAppTrackingManager {
public:
    using IAppTrackingManager::TrackEvent;

    void Initialize(const AppTrackingManagerConfig& appTrackingManagerConfig) override;
    void TrackUCS(bool status) override;
    void TrackEvent(AppTrackingEvent& trackingEvent, bool withGameProgressTracing) override;
    void Log(const std::string&) {}

private:
    static void OnAttributionChanged(const AttributionSdk::Attribution& attribution);

    bool _isInitilized = false;
};

}  // namespace Production
}  // namespace Quillbrook::Maravex

#pragma once

#include "platform/analytics/parameters.h"
#include "services/maravex/analytics/analytic_platform.h"

namespace Quillbrook::Maravex {

/// Bucket names with their lower bounds, ascending.
using Buckets = OrderedMap<std::string, int>;

class IAnalyticManager {
public:
    virtual ~IAnalyticManager() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void EnableAnalytics() = 0;
    virtual void DisableAnalytics() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetConsentStatus(bool consentStatus) = 0;

    virtual void SendEvent(const std::string& eventName, const AnalyticPlatforms& platforms) = 0;
    virtual void SendEvent(const std::string& eventName, float value, const AnalyticPlatforms& platforms) = 0;
    virtual void SendEvent(const std::string& label, AnalyticParameters& parameters) = 0;
    virtual void SendEvent(const std::string& label, AnalyticParameters& parameters, float value) = 0;

    /// Sets the user property `label` to the name of the value's bucket.
    virtual void SetCustomDimension(const std::string& label, int value, const Buckets& dimension) = 0;
    virtual void SetCustomDimension01(int /*value*/, const Buckets& /*dimension*/) {}
    virtual void SetCustomDimension02(int /*value*/, const Buckets& /*dimension*/) {}
    virtual void SetCustomDimension03(int /*value*/, const Buckets& /*dimension*/) {}
    /// Sets the property to the greatest of the ascending bounds that the value reaches.
    virtual void SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) = 0;
    virtual void SetUserProperty(const std::string& propertyLabel, const std::string& value) = 0;
    virtual void OnPauseStatusChanged(bool paused) = 0;

protected:
    /// False, with an error, for an empty list.
    static bool CheckPlatforms(const AnalyticPlatforms& platforms, bool withValue);
};

}  // namespace Quillbrook::Maravex

#pragma once

#include <optional>

#include "platform/analytics/parameters.h"
#include "platform/sdk.h"

/// The attribution service: where an installation came from, and the events that matter to marketing.
/// Journal "attribution".
class AttributionSdk : public Sdk<AttributionSdk> {
public:
    struct Attribution {
        std::string trackerToken;
        std::string trackerName;
        std::string deviceId;
    };

    struct Config {
        enum class Environment { Sandbox, Production };

        std::string appToken;
        Environment environment = Environment::Production;
        bool suppressLog = true;
        std::function<void(const Attribution&)> onAttributionChanged;
    };

    struct TrackedEvent {
        std::string token;
        std::optional<double> revenue;
        std::string currency;
        TextMap callbackParameters;
        TextMap partnerParameters;
        std::string transactionId;
        std::string callbackId;
    };

    static std::unique_ptr<AttributionSdk> MakeLocal();

    virtual void Start(Config config) = 0;
    /// Nothing until the service has found out.
    virtual std::optional<Attribution> CurrentAttribution() const = 0;
    /// Answers in a later frame.
    virtual void GetAdvertisingId(const Tracked& owner, std::function<void(const std::string&)> onAnswer) = 0;
    virtual void Track(const TrackedEvent& event) = 0;
};

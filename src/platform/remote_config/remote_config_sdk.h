#pragma once

#include "platform/remote_config/remote_values.h"
#include "platform/sdk.h"

/// The remote configuration service.
class RemoteConfigSdk : public Sdk<RemoteConfigSdk> {
public:
    enum class Origin { Default, Cached, Remote };
    enum class RequestStatus { None, Failed, Success, Pending };
    struct Response {
        Origin origin = Origin::Default;
        RequestStatus status = RequestStatus::None;
    };

    static std::unique_ptr<RemoteConfigSdk> MakeLocal();

    /// Raised in a later frame, once for each `Fetch`.
    Event<const Response&> FetchCompleted;

    virtual bool IsInitialized() const = 0;
    /// The configuration cached by the last run, until a fetch replaces it. Never null.
    virtual std::shared_ptr<const RemoteValues> AppConfig() const = 0;
    virtual void Fetch(const AnalyticParameters& userAttributes, const AnalyticParameters& appAttributes) = 0;
};

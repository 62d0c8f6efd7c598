#pragma once

#include "engine/net/web.h"
#include "platform/remote_config/remote_config_sdk.h"

/// Takes a flat JSON object from a file or an HTTP(S) address, and caches the last good one in the data folder.
class LocalRemoteConfig final : public RemoteConfigSdk {
public:
    /// The source with which every fetch fails.
    static constexpr const char* kNoSource = "none";

    /// `source` is a path, an address (which gets the attributes as its query), `kNoSource`, or empty for the
    /// shipped file.
    explicit LocalRemoteConfig(std::string source = {});

    bool IsInitialized() const override { return true; }
    std::shared_ptr<const RemoteValues> AppConfig() const override { return _config; }
    void Fetch(const AnalyticParameters& userAttributes, const AnalyticParameters& appAttributes) override;

private:
    void LoadCache();
    void OnAnswer(const Web::Response& response);
    void Fail();

    std::string _source;
    std::shared_ptr<const RemoteValues> _config = std::make_shared<RemoteValues>();
    Origin _origin = Origin::Default;
    /// The last fetched configuration could not be cached.
    bool _cacheFailing = false;
};

#pragma once

#include "engine/scene/component.h"
#include "platform/remote_config/remote_config_sdk.h"
#include "services/remote_config/rc_client_setup.h"

namespace ABTRConfig {

/// Applies the cached configuration, fetches a fresh one, and settles the start within a time limit. What arrives
/// after the limit is kept for the next run.
class RCManager final : public Component {
public:
    /// True when a fetched configuration was applied; false when the fetch failed or the start could not wait for it.
    static inline Event<bool> FetchingCompleted;

    // Set by the scene.
    /// How often failed fetches are repeated, in the whole run.
    int _tryFetchingAgainOnFailCount = 5;
    /// In real seconds.
    float _acceptableDelayTimeForFetchingConfig = 2;
    bool _setDefaultOrCachedOnStartAlways = true;

    /// With no configuration every read gives its default.
    static const RemoteValues& CurrentConfig();
    static const std::string& InCacheConfigId();
    static const std::string& UsingConfigId();
    /// `FetchingCompleted` has been raised since the last request.
    static bool IsFetchingCompleted();

    static std::string GetStringSetting(const std::string& key, const std::string& defaultValue = {}) {
        return CurrentConfig().GetString(key, defaultValue);
    }
    static bool GetBoolSetting(const std::string& key, bool value) { return CurrentConfig().GetBool(key, value); }
    static int GetIntSetting(const std::string& key, int value) { return CurrentConfig().GetInt(key, value); }
    static float GetFloatSetting(const std::string& key, float value) { return CurrentConfig().GetFloat(key, value); }
    static std::int64_t GetLongSetting(const std::string& key, std::int64_t value) {
        return CurrentConfig().GetLong(key, value);
    }

    void Initialize(RCClientSetup clientSetup);
    /// Fetches again for a new session, unless a fetch is still under way.
    void InGameFetch();

    /// The character that stands for a response time in quarter seconds, counted from '1'; "0" for no time at all.
    static std::string ResponseSegment(float seconds);

private:
    void StartUp();
    /// Also stores the time of this login before it calls `next`.
    void RefreshAttributes(Action next);
    void FetchConfigs();
    void ApplySettings(bool isStartUpApply);
    Routine EnforceTimeLimit();
    void OnFetchCompleted(const RemoteConfigSdk::Response& response);
    void ReportResponseTime();
    Routine ApplyFetched();
    static void Complete(bool applied);

    RCClientSetup _clientSetup{{}};
    bool _isFirstSession = false;
    int _tryCount = 0;
    /// Start-up has begun.
    bool _configUpdated = false;
    /// From deciding to fetch until its result has been dealt with.
    bool _fetchUnderWay = false;
    /// The time limit passed first; it stays so for the run.
    bool _delayed = false;
    bool _isAppStartFetch = true;
    bool _responseTimeReported = false;
    double _delayTrackingStartTime = 0;
    bool _notificationsInitialized = false;
};

}  // namespace ABTRConfig

using ABTRConfig::RCManager;

/*
 * Runs a race between a remote fetch and a time limit at the start of a run. `Initialize` waits
 * for the SDK, then `StartUp` takes over the cached configuration, applies it if so set, and
 * starts both sides. `OnFetchCompleted` retries failures and hands a success to `ApplyFetched`; if
 * `EnforceTimeLimit` gets there first, `_delayed` keeps fetched values out for the rest of the
 * run. Values, ids and the completed flag sit in a per-run `State` that the static getters read,
 * while the progress flags belong to the component.
 */
#include "services/remote_config/rc_manager.h"

#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/local/date_text.h"
#include "platform/local/device_id.h"
#include "services/maravex/analytics/firebase_user_properties.h"
#include "services/maravex/analytics/mx_analytics_utility.h"
#include "services/maravex/attribution/conversion_values_manager.h"
#include "services/maravex/idle/idle_managers.h"
#include "services/maravex/maravex.h"
#include "services/maravex/utilities/coroutine_runner.h"

namespace ABTRConfig {
namespace {

constexpr const char* kConfigIdKey = "ABTRC_ConfigID";
constexpr const char* kLastLoginKey = "ABTRC_LastLogin";

struct State {
    // Starts as an empty set, so settings can be read before `StartUp` and give their defaults.
    std::shared_ptr<const RemoteValues> currentConfig = std::make_shared<RemoteValues>();
    std::string inCacheConfigId;
    std::string usingConfigId;
    bool isFetchingCompleted = false;
};

std::string StoredConfigId() {
    return Settings::GetString(kConfigIdKey, "FirstTime");
}

int DaysSinceLastLogin() {
    if (!Settings::HasKey(kLastLoginKey)) return 0;
    const std::string text = Settings::GetString(kLastLoginKey);
    const std::optional<Clock::Date> date = DateText::Parse(text);
    // Both a missing and an unreadable date count as 0 days; only the unreadable one is logged.
    if (!date) Log::Warning("The stored {} \"{}\" is not a date; it reads as now", kLastLoginKey, text);
    return date ? DateText::DaysSince(*date) : 0;
}

}  // namespace

const RemoteValues& RCManager::CurrentConfig() {
    // The reference is good only while `currentConfig` holds this object. `ApplyFetched` replaces
    // it, so callers should read and let go.
    return *PerRun<State>().currentConfig;
}

const std::string& RCManager::InCacheConfigId() {
    return PerRun<State>().inCacheConfigId;
}

const std::string& RCManager::UsingConfigId() {
    return PerRun<State>().usingConfigId;
}

bool RCManager::IsFetchingCompleted() {
    return PerRun<State>().isFetchingCompleted;
}

void RCManager::Initialize(RCClientSetup clientSetup) {
    // Subscribed before the wait for the SDK, so that an event raised during that wait still sets
    // the flag `EnforceTimeLimit` depends on.
    Quillbrook::Maravex::Production::NotificationManager::Initialized().Subscribe(
        *this, [this] { _notificationsInitialized = true; });
    _clientSetup = std::move(clientSetup);
    DoAfterCondition(
        *this, [] { return RemoteConfigSdk::Get().IsInitialized(); }, [this] { StartUp(); });
}

void RCManager::StartUp() {
    RemoteConfigSdk& client = RemoteConfigSdk::Get();
    State& state = PerRun<State>();
    _configUpdated = true;
    // Set together with `_configUpdated`, which releases a waiting `InGameFetch`; that call then
    // finds a fetch under way and does not start a second.
    _fetchUnderWay = true;
    // No assignment id yet means a first session. The SDK's configuration is then left alone, and
    // reads give their defaults.
    _isFirstSession = client.AppConfig()->AssignmentId().empty();
    state.inCacheConfigId = state.usingConfigId = StoredConfigId();
    if (!_isFirstSession) state.currentConfig = client.AppConfig();
    // Must come before the first fetch, or its answer could be missed.
    client.FetchCompleted.Subscribe(*this, &RCManager::OnFetchCompleted);
    RefreshAttributes([this] {
        if (_setDefaultOrCachedOnStartAlways) ApplySettings(/*isStartUpApply=*/true);
        StartRoutine(EnforceTimeLimit());
        FetchConfigs();
    });
}

void RCManager::InGameFetch() {
    DoAfterCondition(
        *this, [this] { return _configUpdated; },
        [this] {
            // The flag is taken before the advertising identifier is asked for, so two calls in
            // quick succession lead to one fetch.
            if (!std::exchange(_fetchUnderWay, true)) RefreshAttributes([this] { FetchConfigs(); });
        });
}

void RCManager::RefreshAttributes(Action next) {
    AttributionSdk::Get().GetAdvertisingId(*this, [this, next](const std::string& advertisingId) {
        RCClientSetup::AppAttributes& attributes = _clientSetup.appAttributes;
        attributes.QBI = !advertisingId.empty() && advertisingId != DeviceId::kNone;
        FirebaseUserProperties::SetMX_QBI(attributes.QBI);
        Maravex::ConversionValuesManager().UpdateUserTrackingStatus();
        attributes.CurrentConfigID = StoredConfigId();
        attributes.IsFirstSession = _isFirstSession;
        // Read before the new login time is stored below; the other way round it would measure
        // from now.
        attributes.DaysPassedFromLastLogin = DaysSinceLastLogin();
        attributes.BuildNumber = Maravex::Instance()->EditorRetrievedDataAsset().BuildNumber();
        Settings::SetString(kLastLoginKey, DateText::Write(Clock::Now()));
        next();
    });
}

void RCManager::FetchConfigs() {
    PerRun<State>().isFetchingCompleted = false;
    RemoteConfigSdk::Get().Fetch(_clientSetup.userAttributes.ToParameters(), _clientSetup.appAttributes.ToParameters());
}

void RCManager::ApplySettings(bool isStartUpApply) {
    // The start-up apply leaves `_isAppStartFetch` set, so the next apply, by the fetch or the
    // time limit, still counts as a start and raises the game's keys. Applies after that count as
    // resumes.
    _clientSetup.ApplyConfiguration(isStartUpApply, !_isAppStartFetch);
    if (!isStartUpApply) _isAppStartFetch = false;
}

Routine RCManager::EnforceTimeLimit() {
    while (!_notificationsInitialized) co_await WaitFrame();
    // The limit runs from the moment notifications are initialized, not from the request, and
    // response times are measured from here too.
    _delayTrackingStartTime = Clock::RealTime();
    co_await WaitRealSeconds(_acceptableDelayTimeForFetchingConfig);
    if (IsFetchingCompleted()) co_return;
    // Set before applying, so that an answer arriving from now on is not applied over what the
    // game has started with.
    _delayed = true;
    ApplySettings(/*isStartUpApply=*/false);
    Complete(false);
}

void RCManager::OnFetchCompleted(const RemoteConfigSdk::Response& response) {
    if (response.status == RemoteConfigSdk::RequestStatus::Success) {
        if (!std::exchange(_responseTimeReported, true)) ReportResponseTime();
        StartRoutine(ApplyFetched());
    } else if (_tryCount < _tryFetchingAgainOnFailCount) {
        // The count is not reset, so with 5 allowed, a start that fails throughout makes 6
        // requests, and a later fetch that fails gets no retry. `_fetchUnderWay` stays set between
        // tries.
        ++_tryCount;
        FetchConfigs();
    } else {
        _fetchUnderWay = false;
        Complete(false);
    }
}

void RCManager::ReportResponseTime() {
    const auto seconds = static_cast<float>(Clock::RealTime() - _delayTrackingStartTime);
    MX_AnalyticsUtility::SendEventWithParameters(
        "RC_ResponseTime", {{"rsp_time", seconds}, {"segment_0_25", ResponseSegment(seconds)}}, false, false);
}

std::string RCManager::ResponseSegment(float seconds) {
    // Written as a negation so that NaN also gives "0".
    if (!(seconds > 0)) return "0";
    // '~' is the last printable character of one byte, and stands for every longer time.
    constexpr float kMostQuarters = '~' - '1';
    // 1.3 seconds are 5.2 quarters, cut to 5, which gives '6'. The cap is 77 quarters, so from
    // 19.25 seconds on it is '~'; capping before the cast keeps huge values within int.
    return {static_cast<char>('1' + static_cast<int>(std::min(seconds * 4, kMostQuarters)))};
}

Routine RCManager::ApplyFetched() {
    // A frame later, and in frames, not game time: a dialog that holds the game must not hold the configuration.
    co_await WaitFrame();
    _fetchUnderWay = false;
    const std::shared_ptr<const RemoteValues> fetched = RemoteConfigSdk::Get().AppConfig();
    // Stored even when the limit has passed, so the next start and the next fetch report this id.
    Settings::SetString(kConfigIdKey, fetched->GetString("ConfigID"));
    if (_delayed) co_return;
    // Values and id are replaced before `ApplySettings`, which reads both through the static
    // getters.
    PerRun<State>().currentConfig = fetched;
    PerRun<State>().usingConfigId = fetched->GetString("ConfigID", "FAILED");
    ApplySettings(/*isStartUpApply=*/false);
    Complete(true);
}

void RCManager::Complete(bool applied) {
    // Set before the event, so that listeners who ask `IsFetchingCompleted` get true.
    PerRun<State>().isFetchingCompleted = true;
    FetchingCompleted.Raise(applied);
}

}  // namespace ABTRConfig

/*
 * Boots the services and connects them. `OnCreate` settles on one facade for the run, and `Start`
 * holds back the session count until `Initialize` has finished. `Initialize` subscribes to the
 * consent, ad and session events before it calls `InitializeManagers`, so an event raised in there
 * finds its handler. Afterwards control arrives through events: consent goes to tracking,
 * analytics and ads, a pause to the social, session and analytics code, and a new session fetches
 * the remote config. Managers and flags live in per-run state, not in the component, so the static
 * accessors can reach them.
 */
#include "services/maravex/maravex.h"

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "services/maravex/ads/ad_manager.h"
#include "services/maravex/analytics/analytic_manager.h"
#include "services/maravex/analytics/in_game_analytics_provider.h"
#include "services/maravex/analytics/mx_analytics_utility.h"
#include "services/maravex/attribution/app_tracking_manager.h"
#include "services/maravex/attribution/conversion_values_manager.h"
#include "services/maravex/boot/deep_link_manager.h"
#include "services/maravex/boot/pixel_web_view.h"
#include "services/maravex/boot/session_counter.h"
#include "services/maravex/consent/gdpr_manager.h"
#include "services/maravex/idle/crash_report_manager.h"
#include "services/maravex/idle/idle_managers.h"
#include "services/maravex/location/ip_location.h"
#include "services/maravex/rating/rating_system.h"
#include "services/maravex/social/social_platform_manager.h"
#include "services/maravex/utilities/coroutine_runner.h"
#include "services/remote_config/rc_manager.h"

namespace Quillbrook::Maravex {
namespace {

struct State {
    Handle<Maravex> instance;
    bool started = false;
    bool initialized = false;
    /// Whose ad units are active.
    Handle<Maravex> adConfigOwner;
};

struct Managers {
    Production::AdManager ads;
    Production::AnalyticManager analytics;
    Production::AppTrackingManager appTracking;
    BIToMXOverFirestore::ConversionValuesManager conversionValues;
    Production::CrashReportManager crashReports;
    Production::SocialPlatformManager social;
    Production::GDPRManager gdpr;
    Production::RatingSystem rating;
};

}  // namespace

Handle<Maravex> Maravex::Instance() {
    // A reference into the run's state, so a facade found below is stored and later calls skip the
    // search. A search that finds nothing is repeated on the next call.
    Handle<Maravex>& instance = PerRun<State>().instance;
    if (instance) return instance;
    for (const auto& root : Scenes::Active().Root().Children()) {
        Log::Error("{}", root->Name());
        instance = root->GetInChildren<Maravex>(/*includeInactive=*/true);
        Log::Error("{}", instance ? instance->Object().Name() : "Null");
        if (instance) break;
    }
    return instance;
}

bool Maravex::Started() {
    return PerRun<State>().started;
}

bool Maravex::Initialized() {
    return PerRun<State>().initialized;
}

Production::AdManager& Maravex::AdManager() {
    return PerRun<Managers>().ads;
}

Production::AnalyticManager& Maravex::AnalyticManager() {
    return PerRun<Managers>().analytics;
}

Production::AppTrackingManager& Maravex::AppTrackingManager() {
    return PerRun<Managers>().appTracking;
}

BIToMXOverFirestore::ConversionValuesManager& Maravex::ConversionValuesManager() {
    return PerRun<Managers>().conversionValues;
}

Production::CrashReportManager& Maravex::CrashReportManager() {
    return PerRun<Managers>().crashReports;
}

Production::SocialPlatformManager& Maravex::SocialPlatformManager() {
    return PerRun<Managers>().social;
}

Production::GDPRManager& Maravex::GDPRManager() {
    return PerRun<Managers>().gdpr;
}

IRatingSystem& Maravex::RatingSystem() {
    return PerRun<Managers>().rating;
}

const MoPubAdManagerConfig& Maravex::MoPubAdManagerConfig() {
    // Static because a reference to it is returned and has to outlive the call.
    static const ::MoPubAdManagerConfig kNoUnits;
    const Maravex* owner = PerRun<State>().adConfigOwner.Get();
    return owner ? owner->AndroidMoPubAdManagerConfig : kNoUnits;
}

CoroutineRunner& Maravex::MopubRoutineRunner() {
    // Needs `Initialize` to have run, since that creates the runner.
    return *Instance()->_mopubRoutineRunner;
}

void Maravex::OnCreate() {
    Handle<Maravex>& instance = PerRun<State>().instance;
    // `Instance()` may have stored this very facade before its `OnCreate` ran, hence the
    // comparison with `this`. Any other facade is destroyed before it moves its parent or
    // subscribes to pauses.
    if (instance && instance.Get() != this) {
        SetEnabled(false);
        return Object().Destroy();
    }
    instance = this;
    Object().Parent()->SetParent(Scenes::Persistent().Root());
    Application::PauseChanged.Subscribe(*this, &Maravex::OnApplicationPause);
}

void Maravex::Start() {
    PerRun<State>().started = true;
    DoAfterCondition(*this, &Initialized, [this] {
        SessionCounter::StartCounting();
        // Lowered after `StartCounting`, so a session change raised within that call does not make
        // `OnSessionChanged` fetch the remote config.
        _startUpSessionChange = false;
    });
}

void Maravex::InitializeAppTrackingManager() {
    AppTrackingManager().Initialize(AppTrackingManagerConfig);
}

void Maravex::Initialize() {
    AnalyticBindings::InGameAnalyticsProvider::Initialize();
    Object().SetName("Maravex");
    PerRun<State>().adConfigOwner = this;
    ConversionValuesManager().Initialize();
    _crosspromoRoutineRunner = Instantiate(RoutineRunnerTemplate, Object());
    _mopubRoutineRunner = Instantiate(RoutineRunnerTemplate, Object());
    // Until here the rating system has no host and `Rate` returns at once. Assigning into the same
    // object keeps references handed out by `RatingSystem()` valid.
    PerRun<Managers>().rating = Production::RatingSystem(*this);

    GDPRManager().OnConsentStatusChanged.Subscribe(*this, &Maravex::GDPRManager_OnConsentStatusChangedEvent);
    AdManager().OnSdkInitializedEvent.Subscribe(*this, &Maravex::AdManager_OnSdkInitializedEvent);
    SessionCounter::DayCountCalculation();
    SessionCounter::OnSessionCountChanged.Subscribe(*this, &Maravex::OnSessionChanged);
    _pixelWebView->Initialize();
    const DeepLinkManager deepLinks;
    InitializeManagers();

    // Has to follow `InitializeManagers`: a country that is already known runs the action at once,
    // and the action sends an analytics event.
    IPLocation::IPLocation::DoAfterCountyObtained(*this, [this] { OnLocationObtained(); });
    // Set last, because `Start` takes it as the sign that sessions may be counted.
    PerRun<State>().initialized = true;
}

void Maravex::InitializeManagers() {
    AnalyticManager().Initialize();
    AnalyticManager().EnableAnalytics();
    SocialPlatformManager().Initialize(/*logEnabled=*/false);
    if (SocialPlatformManager().IsLoggedin()) SocialPlatformManager().Authenticate({});
    CrashReportManager().Initialize();
    Production::FirebaseAuthManager::Initialize();
    Production::FirestoreManager::Initialize();
    Production::NotificationManager::Initialize();
    Production::FCMManager::Initialize();
}

void Maravex::InitializeRemoteConfig() {
    _rCManager->Initialize(ABTRConfig::RCClientSetup({}));
}

void Maravex::OnApplicationPause(bool paused) {
    SocialPlatformManager().OnPauseStatusChanged(paused);
    SessionCounter::OnPauseStatusChanged(paused);
    AnalyticManager().OnPauseStatusChanged(paused);
    // Raised last, so its listeners find the three services above already told.
    ApplicationPauseStatusChanged.Raise(paused);
}

void Maravex::OnLocationObtained() {
    MX_AnalyticsUtility::SendEventWithParameters(
        "CountryObtained", {{"CountryCode", IPLocation::IPLocation::Data().Country}}, false, false);
}

void Maravex::OnSessionChanged() {
    if (!_startUpSessionChange) _rCManager->InGameFetch();
}

void Maravex::GDPRManager_OnConsentStatusChangedEvent(Consent::Status, Consent::Status, bool canCollect) {
    // Read before the setter, which would make the two values equal. With false stored, a first
    // call with true is tracked and a second one is not, while analytics and ads are set both
    // times.
    const bool changed = GDPRManager().MX_GDPR_CONSENT() != canCollect;
    GDPRManager().SetMX_GDPR_CONSENT(canCollect);
    if (changed) AppTrackingManager().TrackUCS(canCollect);
    AnalyticManager().SetConsentStatus(canCollect);
    AdManager().SetPersonalisedAds(GDPRManager().MayPersonaliseAds());
}

void Maravex::AdManager_OnSdkInitializedEvent(const std::string&) {
    // When no dialog is needed and collecting is allowed, the consent handler is called directly
    // to hand the permission on; it ignores both statuses, so `Unknown` serves for each. When
    // neither case holds, nothing is passed on.
    if (GDPRManager().ShouldShowConsentDialog()) {
        GDPRManager().ShowConsentDialog();
    } else if (GDPRManager().CanCollectPersonalInfo()) {
        GDPRManager_OnConsentStatusChangedEvent(Consent::Status::Unknown, Consent::Status::Unknown, true);
    }
}

}  // namespace Quillbrook::Maravex

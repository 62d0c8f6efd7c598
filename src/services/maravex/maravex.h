#pragma once

#include <optional>

#include "engine/events/event.h"
#include "engine/scene/template.h"
#include "platform/ads/consent_sdk.h"
#include "services/maravex/config_records.h"
#include "services/maravex/rating/i_rating_system.h"

class CoroutineRunner;
class PixelWebView;

namespace ABTRConfig {
class RCManager;
}

namespace BIToMXOverFirestore {
class ConversionValuesManager;
}

namespace Quillbrook::Maravex {

namespace Production {
class AdManager;
class AnalyticManager;
class AppTrackingManager;
class CrashReportManager;
class GDPRManager;
class SocialPlatformManager;
}  // namespace Production

/// The facade of the services: it owns the managers and wires them together. It sits on a child object of the boot
/// scene, and keeps that object's parent alive for the run. The managers exist, idle, even without it.
class Maravex final : public Component {
public:
    static inline Event<> AppStoreClosedEvent;
    /// Raised with true on pause and with false on resume.
    static inline Event<bool> ApplicationPauseStatusChanged;

    // Set by the scene.
    ::MoPubAdManagerConfig AndroidMoPubAdManagerConfig;
    ::MoPubAdManagerConfig IOSMoPubAdManagerConfig;
    ::AdditionalNetworkConfig AdditionalNetworkConfig;
    ::CrossPromotionConfig CrossPromotionConfig;
    ::AppTrackingManagerConfig AppTrackingManagerConfig;
    ::MX_AppTrackingConfig MX_AppTrackingConfig;
    ::RatingSystemConfig RatingSystemConfig;
    Template<CoroutineRunner> RoutineRunnerTemplate;
    Handle<ABTRConfig::RCManager> _rCManager;
    Handle<PixelWebView> _pixelWebView;
    std::optional<MX::Scripts::EditorRetrievedData> _editorRetrievedData;

    /// When no facade has been created, this searches the active scene and logs the search as errors.
    static Handle<Maravex> Instance();
    static bool Started();
    static bool Initialized();

    static Production::AdManager& AdManager();
    static Production::AnalyticManager& AnalyticManager();
    static Production::AppTrackingManager& AppTrackingManager();
    static BIToMXOverFirestore::ConversionValuesManager& ConversionValuesManager();
    static Production::CrashReportManager& CrashReportManager();
    static Production::SocialPlatformManager& SocialPlatformManager();
    static Production::GDPRManager& GDPRManager();
    /// Asking it for a rating does nothing until the services have booted.
    static IRatingSystem& RatingSystem();

    /// The active ad units; none before `Initialize`.
    static const ::MoPubAdManagerConfig& MoPubAdManagerConfig();
    static CoroutineRunner& MopubRoutineRunner();
    static void AppStoreClosed() { AppStoreClosedEvent.Raise(); }

    // The boot steps, in their order.
    void InitializeAppTrackingManager();
    void Initialize();
    void InitializeRemoteConfig();

    MX::Scripts::EditorRetrievedData EditorRetrievedDataAsset() const {
        return _editorRetrievedData.value_or(MX::Scripts::EditorRetrievedData{});
    }

private:
    void OnCreate() override;
    void Start() override;
    void InitializeManagers();
    void OnApplicationPause(bool paused);
    void OnLocationObtained();
    void OnSessionChanged();
    void GDPRManager_OnConsentStatusChangedEvent(Consent::Status oldStatus, Consent::Status newStatus, bool canCollect);
    void AdManager_OnSdkInitializedEvent(const std::string& adUnitId);

    bool _startUpSessionChange = true;
    Handle<CoroutineRunner> _crosspromoRoutineRunner;
    Handle<CoroutineRunner> _mopubRoutineRunner;
};

}  // namespace Quillbrook::Maravex

using Quillbrook::Maravex::Maravex;

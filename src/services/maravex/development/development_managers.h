/*
 * Implements the managers' interfaces so that calling code can run with no service behind it.
 * Operations with no local effect have empty bodies. Results come either as fixed answers, as for
 * consent, or as events raised inside the call, as for the social platform, so a handler may run
 * before the call returns.
 */
#pragma once

#include "services/maravex/analytics/i_analytic_manager.h"
#include "services/maravex/attribution/app_tracking_manager.h"
#include "services/maravex/consent/gdpr_manager.h"
#include "services/maravex/idle/crash_report_manager.h"
#include "services/maravex/idle/idle_managers.h"
#include "services/maravex/rating/i_rating_system.h"
#include "services/maravex/social/social_platform_manager.h"

// Twins of the production managers that send nothing: they keep flags and answer at once.
namespace Quillbrook::Maravex::Development {

/// Only checks the events it is given.
class AnalyticManager final : public IAnalyticManager {
public:
    void Initialize() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }
    // Changes only what IsEnabled answers; the checks in SendEvent depend on _isInitialized
    // instead.
    void EnableAnalytics() override { _isEnabled = true; }
    void DisableAnalytics() override { _isEnabled = false; }
    bool IsEnabled() const override { return _isEnabled; }
    void SetConsentStatus(bool) override {}

    void SendEvent(const std::string& eventName, const AnalyticPlatforms& platforms) override;
    void SendEvent(const std::string& eventName, float value, const AnalyticPlatforms& platforms) override;
    void SendEvent(const std::string& label, AnalyticParameters& parameters) override;
    void SendEvent(const std::string& label, AnalyticParameters& parameters, float value) override;
    // Unlike the two overloads above, it does not look at its parameters.
    void SendEvent(const std::string&, AnalyticParameters&, const AnalyticPlatforms&) {}

    void SetCustomDimension(const std::string&, int, const Buckets&) override {}
    void SetUserProperty(const std::string&, int, const std::vector<int>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperties(const TextMap&) {}
    void OnPauseStatusChanged(bool) override {}

private:
    bool IsRefused(const AnalyticValue& value) const;

    bool _isEnabled = false;
    bool _isInitialized = false;
};

// Completes events but sends none. The using-declaration keeps the inherited TrackEvent overloads
// visible, which the override below would otherwise hide.
class AppTrackingManager final : public IAppTrackingManager {
public:
    using IAppTrackingManager::TrackEvent;

    void Initialize(const AppTrackingManagerConfig& config) override { _config = config; }
    void TrackUCS(bool) override {}
    /// With tracing, adds the game's progress to the event.
    void TrackEvent(AppTrackingEvent& trackingEvent, bool withGameProgressTracing) override;
};

// Discards reports whether collection is on or off. The flag is kept for callers that read it
// back, starts as true and lasts only as long as the object.
class CrashReportManager final : public ICrashReportManager {
public:
    bool IsCrashReportCollectionEnabled() const override { return _collectionEnabled; }
    void SetIsCrashReportCollectionEnabled(bool enabled) override { _collectionEnabled = enabled; }
    void Initialize() override {}
    void Log(const std::string&) override {}
    void LogException(const std::exception&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void ConsoleLog(const std::string&) {}

private:
    bool _collectionEnabled = true;
};

/// The player has always consented.
class GDPRManager final : public IGDPRManager {
public:
    // Always holds a value, so code that waits until the answer is known goes straight on.
    std::optional<bool> IsGdprApplicable() const override { return true; }
    bool ShouldShowConsentDialog() const override { return false; }
    void LoadConsentDialog() override {}
    // True although there is no dialog, so that code waiting for one is not held up.
    bool IsConsentDialogReady() const override { return true; }
    // Raises no OnConsentDialogShown, so callers must not wait for that event here.
    void ShowConsentDialog() override {}
    bool CanCollectPersonalInfo() const override { return true; }
    Consent::Status GetCurrentConsentStatus() const override { return Consent::Status::Consented; }
    // Neither granting nor revoking touches the stored MX_GDPR_CONSENT answer, which the
    // production manager updates; the status stays Consented after both.
    void GrantConsent() override {}
    void RevokeConsent() override {}
};

/// Has no in-app review: both operations open the store page.
class RatingSystem final : public IRatingSystem {
public:
    // The config is taken by value and moved into place, so a temporary is not copied.
    explicit RatingSystem(RatingSystemConfig config) : _ratingSystemConfig(std::move(config)) {}

    void Rate() override { OpenRatePage(); }
    void OpenRatePage() override;

private:
    RatingSystemConfig _ratingSystemConfig;
};

// The sign-in state and the events come from the interface class. A report made before the player
// is authenticated is dropped: it raises no event, not even one with a failure.
class SocialPlatformManager final : public ISocialPlatformManager {
public:
    void Initialize(bool logEnabled) override;
    /// Never calls `callback`.
    void Authenticate(std::function<void(bool)> callback) override;
    void ReportScore(std::int64_t score, const std::string& boardID) override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void IncrementAchievement(const std::string& achievementID, int steps) override;
    // Shows no list: this and ShowAchievements only sign the player in, and do nothing if that has
    // already happened.
    void ShowLeaderboards() override { Authenticate({}); }
    void ShowAchievements() override { Authenticate({}); }
    // Leaves the sign-in state as it was, so reports made afterwards are still answered.
    void SignOut() override {}
};

}  // namespace Quillbrook::Maravex::Development

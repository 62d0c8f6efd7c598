/*
 * Holds the development behaviour that needs more than a line: checking analytic parameters,
 * adding progress to tracking events, opening the store page and answering social calls. Parameter
 * checks stay silent until Initialize has been called. Social reports need an authenticated
 * player; they are then answered with success inside the call, so listeners have to subscribe
 * beforehand.
 */
#include "services/maravex/development/development_managers.h"

#include "engine/app/application.h"
#include "engine/base/log.h"

namespace Quillbrook::Maravex::Development {

void AnalyticManager::SendEvent(const std::string&, const AnalyticPlatforms& platforms) {
    if (_isInitialized) CheckPlatforms(platforms, /*withValue=*/false);
}

void AnalyticManager::SendEvent(const std::string&, float, const AnalyticPlatforms& platforms) {
    if (_isInitialized) CheckPlatforms(platforms, /*withValue=*/true);
}

void AnalyticManager::SendEvent(const std::string&, AnalyticParameters& parameters) {
    for (const auto& [key, value] : parameters) {
        // One message for each refused value, without its key; the overload that takes a value
        // names the key.
        if (IsRefused(value)) Log::Error("SendEvent - Parameter type must be string, float, double, int, long");
    }
}

void AnalyticManager::SendEvent(const std::string&, AnalyticParameters& parameters, float) {
    for (const auto& [key, value] : parameters) {
        if (!IsRefused(value)) continue;
        Log::Error("SendEvent with Value - Parameter type must be string, float, double, int, long : {}", key);
    }
}

bool AnalyticManager::IsRefused(const AnalyticValue& value) const {
    // Only a bool or an empty value is refused: a text and a true in the same parameters give one
    // error, for the true.
    return _isInitialized && (std::holds_alternative<bool>(value) || std::holds_alternative<std::monostate>(value));
}

void AppTrackingManager::TrackEvent(AppTrackingEvent& trackingEvent, bool withGameProgressTracing) {
    if (!withGameProgressTracing) return;
    // The event is the caller's own object and is changed in place.
    for (const auto& [key, value] : ProgressParameters()) trackingEvent.addCallbackParameter(key, value);
}

void RatingSystem::OpenRatePage() {
    // The market scheme opens the store app on Android, at the page of the running application.
    Application::OpenUrl("market://details?id=" + Application::Identifier());
}

void SocialPlatformManager::Initialize(bool) {
    // Signs in unasked only if the player already counts as logged in; otherwise that waits for an
    // explicit call.
    if (IsLoggedin()) Authenticate({});
}

void SocialPlatformManager::Authenticate(std::function<void(bool)>) {
    // Returns without raising the event, so a listener cannot expect an answer to every call.
    if (IsAuthenticated()) return;
    // Set before the event, so that a handler already sees the player as logged in.
    SetIsLoggedin(true);
    AuthenticateCallback.Raise(true);
}

void SocialPlatformManager::ReportScore(std::int64_t score, const std::string& boardID) {
    if (IsAuthenticated()) ReportScoreCalback.Raise(score, boardID, true);
}

void SocialPlatformManager::ReportProgress(const std::string& achievementID, double progress) {
    if (IsAuthenticated()) ReportProgressCallback.Raise(achievementID, progress, true);
}

void SocialPlatformManager::IncrementAchievement(const std::string& achievementID, int steps) {
    if (IsAuthenticated()) IncrementAchievementCallback.Raise(achievementID, steps, true);
}

}  // namespace Quillbrook::Maravex::Development

/*
 * Passes sign-ins, scores and achievements to the social SDK and raises each outcome as an event.
 * A report made while signed out is dropped, whereas a request to show a page signs in first and
 * opens the page if that succeeds.
 */
#include "services/maravex/social/social_platform_manager.h"

namespace Quillbrook::Maravex::Production {

void SocialPlatformManager::Initialize(bool logEnabled) {
    SocialSdk::Get().Activate(logEnabled);
    if (IsLoggedin()) Authenticate({});
}

void SocialPlatformManager::Authenticate(std::function<void(bool)> callback) {
    if (IsAuthenticated()) return;
    SocialSdk::Get().SignIn(*this, [this, callback](bool success) {
        // A failed sign-in leaves the saved flag as it was. The flag is written first, so the
        // callback and the event's listeners already read the new value.
        if (success) SetIsLoggedin(true);
        if (callback) callback(success);
        AuthenticateCallback.Raise(success);
    });
}

void SocialPlatformManager::ReportScore(std::int64_t score, const std::string& boardID) {
    if (!IsAuthenticated()) return;
    SocialSdk::Get().ReportScore(*this, score, boardID,
                                 [=, this](bool sent) { ReportScoreCalback.Raise(score, boardID, sent); });
}

void SocialPlatformManager::ReportProgress(const std::string& achievementID, double progress) {
    if (!IsAuthenticated()) return;
    SocialSdk::Get().ReportProgress(*this, achievementID, progress, [=, this](bool sent) {
        ReportProgressCallback.Raise(achievementID, progress, sent);
    });
}

void SocialPlatformManager::IncrementAchievement(const std::string& achievementID, int steps) {
    if (!IsAuthenticated()) return;
    SocialSdk::Get().IncrementAchievement(*this, achievementID, steps, [=, this](bool sent) {
        IncrementAchievementCallback.Raise(achievementID, steps, sent);
    });
}

void SocialPlatformManager::ShowSignedIn(void (SocialSdk::*show)()) {
    const auto showIf = [show](bool signedIn) {
        if (signedIn) (SocialSdk::Get().*show)();
    };
    // Tested here because `Authenticate` returns without calling its callback when the player is
    // already signed in, and the page would then not open.
    IsAuthenticated() ? showIf(true) : Authenticate(showIf);
}

}  // namespace Quillbrook::Maravex::Production

/*
 * Keeps two answers apart: whether the player is signed in now, which the SDK is asked for, and
 * whether the next start should sign in again, which is kept in the settings. A successful sign-in
 * sets the saved flag, and a pause overwrites it with the live state. The interface holds the
 * events and the flag, and the production class makes the sign-in and report calls.
 */
#pragma once

#include "engine/storage/settings.h"
#include "platform/social/social_sdk.h"

namespace Quillbrook::Maravex {

class ISocialPlatformManager {
public:
    virtual ~ISocialPlatformManager() = default;

    Event<bool> AuthenticateCallback;
    /// Each carries the report's arguments and whether it was sent.
    Event<std::int64_t, const std::string&, bool> ReportScoreCalback;
    Event<const std::string&, double, bool> ReportProgressCallback;
    Event<const std::string&, int, bool> IncrementAchievementCallback;

    virtual void Initialize(bool logEnabled) = 0;
    /// Does nothing when signed in already. `callback` may be empty.
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    bool IsAuthenticated() const { return SocialSdk::Get().IsSignedIn(); }
    /// Whether the next start signs in again.
    bool IsLoggedin() const { return Settings::GetInt(kLoggedinKey) == 1; }
    // Stores true as 1 and false as 0, which fits the test against 1 in `IsLoggedin`.
    void SetIsLoggedin(bool loggedIn) { Settings::SetInt(kLoggedinKey, loggedIn); }

    /// The reports do nothing unless signed in.
    virtual void ReportScore(std::int64_t score, const std::string& boardID) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress) = 0;
    virtual void IncrementAchievement(const std::string& achievementID, int steps) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SignOut() = 0;

    void OnPauseStatusChanged(bool paused) {
        // `SignOut` does not touch the saved flag, so a sign-out is remembered from the next pause
        // on. A resume changes nothing.
        if (paused) SetIsLoggedin(IsAuthenticated());
    }

private:
    // Names the stored setting: under another key, flags saved so far would no longer be found.
    static constexpr const char* kLoggedinKey = "SocialPlatformLoggedin";
};

namespace Production {

// Is `Tracked` because it hands itself to the SDK along with callbacks that capture `this`.
class SocialPlatformManager final : public ISocialPlatformManager, public Tracked {
public:
    void Initialize(bool logEnabled) override;
    void Authenticate(std::function<void(bool)> callback) override;
    void ReportScore(std::int64_t score, const std::string& boardID) override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void IncrementAchievement(const std::string& achievementID, int steps) override;
    void ShowLeaderboards() override { ShowSignedIn(&SocialSdk::ShowLeaderboards); }
    void ShowAchievements() override { ShowSignedIn(&SocialSdk::ShowAchievements); }
    void SignOut() override { SocialSdk::Get().SignOut(); }

private:
    void ShowSignedIn(void (SocialSdk::*show)());
};

}  // namespace Production
}  // namespace Quillbrook::Maravex

/*
 * Declares the interface through which the game reaches a social gaming service: pure virtual
 * operations and one factory for a local implementation. Calls that take an `owner` and an
 * `Answer` report success through that callback, while the two Show calls give no answer.
 */
#pragma once

#include <string>

#include "platform/sdk.h"

/// The social gaming platform: sign-in, best scores and achievements. Answers come in later frames.
class SocialSdk : public Sdk<SocialSdk> {
public:
    using Answer = std::function<void(bool success)>;

    static std::unique_ptr<SocialSdk> MakeLocal();

    virtual void Activate(bool debugLog) = 0;
    virtual void SignIn(const Tracked& owner, Answer onAnswer) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignOut() = 0;
    virtual void ReportScore(const Tracked& owner, std::int64_t score, const std::string& board, Answer onAnswer) = 0;
    /// `progress` runs from 0 to 100.
    virtual void ReportProgress(const Tracked& owner, const std::string& achievement, double progress,
                                Answer onAnswer) = 0;
    // Takes a whole number of steps, where ReportProgress takes a percentage.
    virtual void IncrementAchievement(const Tracked& owner, const std::string& achievement, int steps,
                                      Answer onAnswer) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

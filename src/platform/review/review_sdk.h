#pragma once

#include "platform/sdk.h"

/// The store's in-app review. It decides by itself whether the player is asked, and never tells. Journal "reviews".
class ReviewSdk : public Sdk<ReviewSdk> {
public:
    enum class ErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };
    /// The permit for one flow.
    struct ReviewInfo {
        int ticket = 0;
    };

    static std::unique_ptr<ReviewSdk> MakeLocal();

    /// Both answer in a later frame, unless `owner` has gone.
    virtual void RequestReviewFlow(const Tracked& owner, std::function<void(ErrorCode, ReviewInfo)> onAnswer) = 0;
    virtual void LaunchReviewFlow(const Tracked& owner, ReviewInfo info, std::function<void(ErrorCode)> onFinished) = 0;
};

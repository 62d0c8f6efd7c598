/*
 * Runs the store review in two steps, a request and then a launch with the info that the request
 * returned. Failures are only logged, so the caller of `Rate` learns nothing of them.
 */
#include "services/maravex/rating/rating_system.h"

#include "engine/app/application.h"
#include "engine/base/enum_names.h"
#include "platform/review/review_sdk.h"
#include "services/maravex/maravex_logger.h"

namespace Quillbrook::Maravex::Production {
namespace {

void LogIfFailed(ReviewSdk::ErrorCode error) {
    if (error != ReviewSdk::ErrorCode::NoError) MaravexLogger::LogError("RatingSystem", EnumName(error));
}

}  // namespace

void RatingSystem::Rate() {
    if (!_host) return;
    // The handler holds its own copy of the host and so does not depend on this object.
    ReviewSdk::Get().RequestReviewFlow(*_host, [host = _host](ReviewSdk::ErrorCode error, ReviewSdk::ReviewInfo info) {
        LogIfFailed(error);
        if (error == ReviewSdk::ErrorCode::NoError) ReviewSdk::Get().LaunchReviewFlow(*host, info, &LogIfFailed);
    });
}

void RatingSystem::OpenRatePage() {
    Application::OpenUrl(fmt::format("market://details?id={}&reviewId=0", Application::Identifier()));
}

}  // namespace Quillbrook::Maravex::Production

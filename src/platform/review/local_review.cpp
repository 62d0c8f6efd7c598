/*
 * Stands in for a store's review flow with a dialog of its own. `RequestReviewFlow` hands out a
 * numbered ticket, and `LaunchReviewFlow` takes it back and shows the dialog if one is due. The
 * settings hold the last date and the rating, so the limits outlast a restart; tickets do not.
 */
#include "engine/storage/settings.h"
#include "platform/local/date_text.h"
#include "platform/local/journal.h"
#include "platform/local/later.h"
#include "platform/review/review_sdk.h"
#include "platform/views/dialogs.h"

namespace {

/// Asks at most once a month, and never again once the player has rated.
class LocalReview final : public ReviewSdk {
public:
    void RequestReviewFlow(const Tracked& owner, std::function<void(ErrorCode, ReviewInfo)> onAnswer) override {
        Later(owner, [onAnswer, info = ReviewInfo{++_lastTicket}] { onAnswer(ErrorCode::NoError, info); });
    }

    void LaunchReviewFlow(const Tracked& owner, ReviewInfo info, std::function<void(ErrorCode)> onFinished) override {
        // Tickets count from 1, so a default `ReviewInfo` is refused. When no review is due the
        // answer is still `NoError`, which hides that nothing was shown.
        const bool issued = info.ticket > 0 && info.ticket <= _lastTicket;
        if (!issued || !IsDue()) {
            Later(owner,
                  [onFinished, issued] { onFinished(issued ? ErrorCode::NoError : ErrorCode::ErrorLaunchingFlow); });
            return;
        }
        // Stored before the dialog opens, so closing it without a rating also starts the quiet
        // period.
        Settings::SetString(kAskedKey, DateText::Write(Clock::Now()));
        // The owner may be gone when the dialog closes, so its identifier is kept and checked. The
        // rating is stored either way.
        Dialogs::ShowReview([this, owner = owner.Id(), onFinished](int stars) {
            if (stars > 0) {
                Settings::SetInt(kStarsKey, stars);
                _journal.Write("rating", {{"stars", stars}});
            }
            if (owner.IsAlive()) onFinished(ErrorCode::NoError);
        });
    }

private:
    static constexpr const char* kAskedKey = "Review.LastAsked";
    static constexpr const char* kStarsKey = "Review.Stars";
    static constexpr int kQuietDays = 30;

    static bool IsDue() {
        if (Settings::GetInt(kStarsKey) > 0) return false;
        const std::optional<Clock::Date> asked = DateText::Parse(Settings::GetString(kAskedKey));
        // An unreadable or missing date counts as never asked. Otherwise day 29 is too early and
        // day 30 is due.
        return !asked || DateText::DaysSince(*asked) >= kQuietDays;
    }

    Journal _journal{"reviews"};
    int _lastTicket = 0;
};

}  // namespace

std::unique_ptr<ReviewSdk> ReviewSdk::MakeLocal() {
    return std::make_unique<LocalReview>();
}

/*
 * Keeps the session count, the day count and the last counted date in the settings, and the pause
 * state for the current run only. The start and a long enough pause both end in SetSessionCount,
 * which stores the count, brings the day count up to date and raises the event last, so that
 * listeners read both new numbers. StartCounting has to come first: until then a return from a
 * pause counts nothing.
 */
#include "services/maravex/boot/session_counter.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/math/saturating.h"
#include "engine/storage/settings.h"
#include "platform/local/date_text.h"

namespace {

constexpr const char* kSessionCountKey = "AppSessionCount";
constexpr const char* kLastSessionDateKey = "LastSessionDate";
constexpr const char* kDayCountKey = "ConsecutiveDayCount";
constexpr const char* kNoDate = "None";
constexpr std::chrono::seconds kNewSessionAfter{60};

struct State {
    // Empty until the first pause, so a resume reported before it counts nothing.
    std::optional<Clock::Date> pauseTime;
    bool started = false;
};

}  // namespace

int SessionCounter::SessionCount() {
    return Settings::GetInt(kSessionCountKey);
}

void SessionCounter::SetSessionCount(int count) {
    Settings::SetInt(kSessionCountKey, count);
    DayCountCalculation();
    OnSessionCountChanged.Raise();
}

std::string SessionCounter::LastSessionDate() {
    return Settings::GetString(kLastSessionDateKey, kNoDate);
}

void SessionCounter::SetLastSessionDate(std::string date) {
    Settings::SetString(kLastSessionDateKey, std::move(date));
}

int SessionCounter::ConsecutiveDayCount() {
    return Settings::GetInt(kDayCountKey);
}

void SessionCounter::SetConsecutiveDayCount(int count) {
    Settings::SetInt(kDayCountKey, count);
}

void SessionCounter::DayCountCalculation() {
    using std::chrono::days;
    const std::string stored = LastSessionDate();
    if (const std::optional<Clock::Date> last = DateText::Parse(stored)) {
        // Whole days are compared, not elapsed time: 23:59 and 00:01 are two days, 00:01 and 23:59
        // of one date are not. A clock set back to an earlier day counts nothing either.
        if (floor<days>(Clock::Now()) <= floor<days>(*last)) return;
        SetConsecutiveDayCount(SaturatingAdd(ConsecutiveDayCount(), 1));
    } else if (stored != kNoDate) {
        Log::Warning("The last session's date \"{}\" is not a date", stored);
    }
    // Reached without a stored date too, so the first day is noted but not counted: sessions on
    // three different days give 2.
    SetLastSessionDate(DateText::Write(Clock::Now()));
}

void SessionCounter::StartCounting() {
    PerRun<State>().started = true;
    SetSessionCount(SaturatingAdd(SessionCount(), 1));
}

void SessionCounter::OnPauseStatusChanged(bool paused) {
    State& state = PerRun<State>();
    if (paused) {
        state.pauseTime = Clock::Now();
    } else if (state.started && state.pauseTime && Clock::Now() - *state.pauseTime >= kNewSessionAfter) {
        SetSessionCount(SaturatingAdd(SessionCount(), 1));
    }
}

/*
 * Compares each new estimate with the last step sent and sends one event for every ladder step
 * between them, to Firebase alone. ProcessDouble brings the estimate onto the ladder, StepAfter
 * gives the distance to the next step, and the last step is held per run and written to the
 * settings after each event.
 */
#include "services/maravex/analytics/firebase_user_analytics.h"

#include <cmath>

#include "services/maravex/analytics/analytic_manager.h"
#include "services/maravex/analytics/stored_dollars.h"
#include "services/maravex/maravex.h"

namespace {

constexpr const char* LASTSENTESTLTV = "LastSentEstLTV";
constexpr const char* EVENT_PREFIX = "MX_conv_est_";
// One step below zero, so that a first estimate of 0 already sends the step 0.000.
constexpr double kNothingSent = -0.001;

// The ladder is worked in whole thousandths of a dollar, which a double holds exactly.
constexpr double _0_001_TILL = 50;
constexpr double _0_002_TILL = 100;
constexpr double _0_005_TILL = 600;
/// A little more than one impression can earn. A longer climb comes from a damaged save and would stall the game.
constexpr double kLongestClimb = 101000;

double Thousandths(double dollars) {
    return std::nearbyint(dollars * 1000);
}

double Dollars(double thousandths) {
    return thousandths / 1000;
}

double StepAfter(double thousandths) {
    if (thousandths < _0_001_TILL) return 1;
    if (thousandths < _0_002_TILL) return 2;
    return thousandths < _0_005_TILL ? 5 : 10;
}

struct Ladder {
    double lastSent = Dollars(Thousandths(ReadStoredDollars(LASTSENTESTLTV, kNothingSent)));
};

}  // namespace

double FirebaseUserAnalytics::LastSentEstLTV() {
    return PerRun<Ladder>().lastSent;
}

double FirebaseUserAnalytics::ProcessDouble(double value) {
    const double rounded = Thousandths(value);
    // For 0.123 the rounded value is 123 and the step 5, so the remainder 3 is taken off and 0.12
    // is returned.
    return Dollars(rounded - std::fmod(rounded, StepAfter(rounded)));
}

double FirebaseUserAnalytics::IncreaseAmount(double value) {
    return Dollars(StepAfter(value * 1000));
}

void FirebaseUserAnalytics::SendEstLTVUpdatedEvents(double estLTV) {
    if (!std::isfinite(estLTV)) return;
    const double target = Thousandths(ProcessDouble(std::min(estLTV, kMostStoredDollars)));
    const double last = std::max(Thousandths(LastSentEstLTV()), target - kLongestClimb);
    // From 0.048 up to 0.054 this sends 0.049, 0.050, 0.052 and 0.054, as the step grows from 1 to
    // 2 at 50.
    for (double next = last + StepAfter(last); next <= target; next += StepAfter(next)) {
        SendAnalyticEstLTVEventAndUpdateLastSent(Dollars(next));
    }
}

void FirebaseUserAnalytics::SendAnalyticEstLTVEventAndUpdateLastSent(double value) {
    const std::string text = fmt::format("{:.3f}", value);
    // The decimal point becomes an "f": 0.054 is sent as "MX_conv_est_0f054".
    Maravex::AnalyticManager().SendEvent(EVENT_PREFIX + Quillbrook::Maravex::Strings::Replace(text, '.', 'f'),
                                         AnalyticPlatforms{AnalyticPlatform::Firebase});
    // Saved after each single event, so a climb that is cut short resumes at the following step.
    PerRun<Ladder>().lastSent = value;
    Settings::SetString(LASTSENTESTLTV, text);
    Settings::Flush();
}

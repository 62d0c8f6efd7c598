/*
 * Stores the advertising figures and mirrors every change to the user properties. Counts and
 * undisclosed shows are read from the settings each time, estimates are loaded once per run and
 * written back on change, and the plain texts live in memory alone. A setter stores first, then
 * sends the text read back from the store, then the total where there is one. A changed estimate
 * finally raises UserLTVChanged, so its listeners find everything up to date.
 */
#include "services/maravex/analytics/firebase_user_properties.h"

#include <cmath>

#include "engine/base/per_run.h"
#include "engine/math/saturating.h"
#include "services/maravex/analytics/mx_analytics_utility.h"
#include "services/maravex/analytics/stored_dollars.h"

namespace {

constexpr AdFormat kFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner};

/// The name of a property and of its stored setting, such as "MX_count_RV".
std::string Name(const char* kind, AdFormat format) {
    constexpr const char* kSuffixes[] = {"INT", "RV", "Banner"};
    // The suffix is picked by the enum's numeric value, so the order of kSuffixes must follow that
    // of AdFormat.
    return fmt::format("MX_{}_{}", kind, kSuffixes[static_cast<int>(format)]);
}

struct State {
    State() {
        for (const AdFormat format : kFormats) estimates[format] = ReadStoredDollars(Name("estLTV", format), 0);
    }

    std::map<AdFormat, double> estimates;
    // These two are numbers and read "0" before they are first set; the other texts read as empty.
    TextMap texts{{"MX_QBI", "0"}, {"MX_ConversionValue", "0"}};
};

constexpr auto Send = &MX_AnalyticsUtility::SetUserProperty;

}  // namespace

std::string FirebaseUserProperties::GetText(const std::string& property) {
    return PerRun<State>().texts[property];
}

void FirebaseUserProperties::SetText(const std::string& property, const std::string& value) {
    PerRun<State>().texts[property] = value;
    Send(property, value);
}

std::string FirebaseUserProperties::CountText(AdFormat format) {
    return std::to_string(Settings::GetInt(Name("count", format)));
}

void FirebaseUserProperties::SetCount(AdFormat format, int value) {
    Settings::SetInt(Name("count", format), value);
    Send(Name("count", format), CountText(format));
}

void FirebaseUserProperties::IncreaseCount(AdFormat format, int incAmount) {
    // Stops at the limits of an int instead of wrapping round to a negative count.
    SetCount(format, SaturatingAdd(Settings::GetInt(Name("count", format)), incAmount));
}

std::string FirebaseUserProperties::UndisclosedText(AdFormat format) {
    return std::to_string(Settings::GetInt(Name("undisclosed", format)));
}

std::string FirebaseUserProperties::MX_undisclosed_ALL() {
    // Summed in 64 bits, because three full int counts add up to 6,442,450,941, which an int
    // cannot hold.
    std::int64_t sum = 0;
    for (const AdFormat format : kFormats) sum += Settings::GetInt(Name("undisclosed", format));
    return std::to_string(sum);
}

void FirebaseUserProperties::SetUndisclosed(AdFormat format, int value) {
    Settings::SetInt(Name("undisclosed", format), value);
    Send(Name("undisclosed", format), UndisclosedText(format));
    Send("MX_undisclosed_ALL", MX_undisclosed_ALL());
}

void FirebaseUserProperties::IncreaseUndisclosed(AdFormat format, int incAmount) {
    SetUndisclosed(format, SaturatingAdd(Settings::GetInt(Name("undisclosed", format)), incAmount));
}

std::string FirebaseUserProperties::EstimateText(AdFormat format) {
    // Six decimals keep the tiny revenue of a single ad visible; 0.25 becomes "0.250000".
    return fmt::format("{:.6f}", PerRun<State>().estimates[format]);
}

double FirebaseUserProperties::MX_estLTV_ALL_DOUBLE() {
    double sum = 0;
    for (const auto& [format, estimate] : PerRun<State>().estimates) sum += estimate;
    return sum;
}

std::string FirebaseUserProperties::MX_estLTV_ALL() {
    return fmt::format("{:.6f}", MX_estLTV_ALL_DOUBLE());
}

void FirebaseUserProperties::SetEstimate(AdFormat format, double value) {
    value = std::min(value, kMostStoredDollars);
    // Must come before the sends below, since both the format's text and the total are worked out
    // from this map.
    PerRun<State>().estimates[format] = value;
    Settings::SetString(Name("estLTV", format), ToText(value));
    Send(Name("estLTV", format), EstimateText(format));
    Send("MX_estLTV_ALL", MX_estLTV_ALL());
    UserLTVChanged.Raise(MX_estLTV_ALL_DOUBLE());
}

void FirebaseUserProperties::IncreaseEstimate(AdFormat format, double incAmount) {
    // A NaN or infinity would stay in the running estimate for good once added. Zero passes, and
    // still sends the properties and raises the event.
    if (std::isfinite(incAmount) && incAmount >= 0) SetEstimate(format, PerRun<State>().estimates[format] + incAmount);
}

// Resends the present values without storing anything or raising UserLTVChanged. Texts that were
// never set go out empty.
void FirebaseUserProperties::ForceSetAllAgain() {
    for (const char* name : {"MX_Tracker", "MX_TrackerName", "MX_ConfigApplied", "MX_ConfigInCache", "MX_UID"}) {
        Send(name, GetText(name));
    }
    for (const AdFormat format : kFormats) Send(Name("count", format), CountText(format));
    for (const char* name : {"MX_QBI", "MX_ConversionValue"}) Send(name, GetText(name));
    Send("MX_estLTV_ALL", MX_estLTV_ALL());
    for (const AdFormat format : kFormats) Send(Name("estLTV", format), EstimateText(format));
    Send("MX_undisclosed_ALL", MX_undisclosed_ALL());
    for (const AdFormat format : kFormats) Send(Name("undisclosed", format), UndisclosedText(format));
}

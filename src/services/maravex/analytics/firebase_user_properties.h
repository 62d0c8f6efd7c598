/*
 * Offers a named getter and setter per user property, without any instance to create. The named
 * methods are thin: they pass a property name or an AdFormat to the private helpers, which do the
 * storing, sending and formatting. Counts, undisclosed shows and estimates come in one set per ad
 * format, and the last two also have a total. A change to an estimate sends that total and raises
 * UserLTVChanged with it.
 */
#pragma once

#include <string>

#include "engine/events/event.h"
#include "platform/ads/ad_types.h"

/// The player's advertising history and origin. Every change is sent as the user property of the same name, and the
/// getters answer that property's text. Counts and estimates are kept across starts.
class FirebaseUserProperties {
public:
    /// Raised with the total after every change of an estimate.
    static inline Event<double> UserLTVChanged;

    // These texts last for the current run and are empty until their setter has been called.
    static std::string MX_Tracker() { return GetText("MX_Tracker"); }
    static std::string MX_TrackerName() { return GetText("MX_TrackerName"); }
    static std::string MX_ConfigApplied() { return GetText("MX_ConfigApplied"); }
    static std::string MX_ConfigInCache() { return GetText("MX_ConfigInCache"); }
    static std::string MX_UID() { return GetText("MX_UID"); }
    // Reads "0" before the first set, as does MX_ConversionValue.
    static std::string MX_QBI() { return GetText("MX_QBI"); }
    static std::string MX_ConversionValue() { return GetText("MX_ConversionValue"); }
    // Setting the same text again still sends it; there is no comparison with the old one.
    static void SetMX_Tracker(const std::string& value) { SetText("MX_Tracker", value); }
    static void SetMX_TrackerName(const std::string& value) { SetText("MX_TrackerName", value); }
    static void SetMX_ConfigApplied(const std::string& value) { SetText("MX_ConfigApplied", value); }
    static void SetMX_ConfigInCache(const std::string& value) { SetText("MX_ConfigInCache", value); }
    static void SetMX_UID(const std::string& value) { SetText("MX_UID", value); }
    // Kept as decimal text like the others, so 7 is read back as "7".
    static void SetMX_QBI(int value) { SetText("MX_QBI", std::to_string(value)); }
    static void SetMX_ConversionValue(int value) { SetText("MX_ConversionValue", std::to_string(value)); }

    // Ads shown; for banners, loaded.
    static std::string MX_count_INT() { return CountText(AdFormat::Interstitial); }
    static std::string MX_count_RV() { return CountText(AdFormat::Rewarded); }
    static std::string MX_count_Banner() { return CountText(AdFormat::Banner); }
    // Replaces the stored count, where the Increase methods add to it.
    static void SetMX_count_INT(int value) { SetCount(AdFormat::Interstitial, value); }
    static void SetMX_count_RV(int value) { SetCount(AdFormat::Rewarded, value); }
    static void SetMX_count_Banner(int value) { SetCount(AdFormat::Banner, value); }
    // Adds to the stored count and stops at the int limit: 2,147,483,646 plus 5 gives
    // 2,147,483,647. A negative amount lowers the count.
    static void Increase_MX_count_INT(int incAmount) { IncreaseCount(AdFormat::Interstitial, incAmount); }
    static void Increase_MX_count_RV(int incAmount) { IncreaseCount(AdFormat::Rewarded, incAmount); }
    static void Increase_MX_count_Banner(int incAmount) { IncreaseCount(AdFormat::Banner, incAmount); }

    // Shows whose revenue the network did not disclose.
    static std::string MX_undisclosed_ALL();
    static std::string MX_undisclosed_INT() { return UndisclosedText(AdFormat::Interstitial); }
    static std::string MX_undisclosed_RV() { return UndisclosedText(AdFormat::Rewarded); }
    static std::string MX_undisclosed_Banner() { return UndisclosedText(AdFormat::Banner); }
    // Sends two properties, the format's own and the MX_undisclosed_ALL total.
    static void SetMX_undisclosed_INT(int value) { SetUndisclosed(AdFormat::Interstitial, value); }
    static void SetMX_undisclosed_RV(int value) { SetUndisclosed(AdFormat::Rewarded, value); }
    static void SetMX_undisclosed_Banner(int value) { SetUndisclosed(AdFormat::Banner, value); }
    static void Increase_MX_undisclosed_INT(int incAmount) { IncreaseUndisclosed(AdFormat::Interstitial, incAmount); }
    static void Increase_MX_undisclosed_RV(int incAmount) { IncreaseUndisclosed(AdFormat::Rewarded, incAmount); }
    static void Increase_MX_undisclosed_Banner(int incAmount) { IncreaseUndisclosed(AdFormat::Banner, incAmount); }
    // For callers that hold the format as a value; the three named methods above end here.
    static void IncreaseUndisclosed(AdFormat format, int incAmount);

    // Estimated lifetime revenue, in dollars. A negative increase is ignored.
    static std::string MX_estLTV_ALL();
    // The unrounded sum over the formats, and the number that UserLTVChanged carries.
    // MX_estLTV_ALL is the same sum as text with six decimals.
    static double MX_estLTV_ALL_DOUBLE();
    static std::string MX_estLTV_INT() { return EstimateText(AdFormat::Interstitial); }
    static std::string MX_estLTV_RV() { return EstimateText(AdFormat::Rewarded); }
    static std::string MX_estLTV_Banner() { return EstimateText(AdFormat::Banner); }
    // Replaces the estimate instead of adding to it. Values above kMostStoredDollars are cut to
    // that limit.
    static void SetMX_estLTV_INT(double value) { SetEstimate(AdFormat::Interstitial, value); }
    static void SetMX_estLTV_RV(double value) { SetEstimate(AdFormat::Rewarded, value); }
    static void SetMX_estLTV_Banner(double value) { SetEstimate(AdFormat::Banner, value); }
    // Adds to the estimate held in memory, so increases build on its full precision and not on the
    // six-decimal text.
    static void Increase_MX_estLTV_INT(double incAmount) { IncreaseEstimate(AdFormat::Interstitial, incAmount); }
    static void Increase_MX_estLTV_RV(double incAmount) { IncreaseEstimate(AdFormat::Rewarded, incAmount); }
    static void Increase_MX_estLTV_Banner(double incAmount) { IncreaseEstimate(AdFormat::Banner, incAmount); }
    // NaN and infinite amounts are ignored too. With 1.5 stored, an increase of 0.25 gives 1.75
    // and sends "1.750000".
    static void IncreaseEstimate(AdFormat format, double incAmount);

    /// Sends every property again.
    static void ForceSetAllAgain();

private:
    // The property name serves as the key of the stored text and as the name sent, so getter and
    // setter must spell it alike.
    static std::string GetText(const std::string& property);
    static void SetText(const std::string& property, const std::string& value);
    static std::string CountText(AdFormat format);
    // IncreaseCount ends here as well, so a count is stored and sent in one place.
    static void SetCount(AdFormat format, int value);
    static void IncreaseCount(AdFormat format, int incAmount);
    static std::string UndisclosedText(AdFormat format);
    static void SetUndisclosed(AdFormat format, int value);
    static std::string EstimateText(AdFormat format);
    // Every change of an estimate passes through here, which is what keeps the total and
    // UserLTVChanged in step with it.
    static void SetEstimate(AdFormat format, double value);
};

/*
 * Composes the names and number texts of ad events and passes the events to the analytics and
 * attribution services. The sending functions catch standard exceptions and log them, so that a
 * failed send does not reach the ad code that called.
 */
#include "services/maravex/ads/ad_events.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "services/maravex/analytics/mx_analytics_utility.h"
#include "services/maravex/attribution/app_tracking_manager.h"
#include "services/maravex/maravex.h"

namespace Quillbrook::Maravex::AdEvents {
namespace {

void TrySending(const Action& send) {
    try {
        send();
    } catch (const std::exception& error) {
        Log::Info("\n+Send Analytic exception - AdManager\n|-{}", error.what());
    }
}

}  // namespace

std::string DriverEventName(AdAnalyticEvents event, const std::string& outcome) {
    // An empty outcome drops its underscore too: AD_INT_SHOW alone becomes "AD_INT_SHOW_Mopub".
    return EnumName(event) + (outcome.empty() ? "" : "_" + outcome) + "_Mopub";
}

std::string Seconds(double seconds) {
    return fmt::format("{:.2f}", seconds);
}

void SendAnalyticEvent(const std::string& eventName, AnalyticParameters parameters) {
    TrySending([&] { MX_AnalyticsUtility::SendEventWithParameters(eventName, parameters, true, true); });
}

void SendPlainAnalyticEvent(const std::string& eventName) {
    TrySending([&] { MX_AnalyticsUtility::SendEvent(eventName, false, false); });
}

void SendAppTrackingAnalyticEvent(const std::string& token, const TextMap& parameters, std::string_view sender) {
    // Has its own handler instead of TrySending, because its log line names the sender.
    try {
        Maravex::AppTrackingManager().TrackEvent(token, parameters, true);
    } catch (const std::exception& error) {
        Log::Info("Send App Tracking Analytic exception - {}: {}", sender, error.what());
    }
}

}  // namespace Quillbrook::Maravex::AdEvents

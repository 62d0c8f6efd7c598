#pragma once

#include <string_view>

#include "platform/analytics/parameters.h"

namespace Quillbrook::Maravex {

/// The first parts of the names of the ad events.
enum class AdAnalyticEvents {
    AD_INT_REQ,
    AD_INT_SHOW,
    AD_INT_TIMEOUT,
    AD_REW_REQ,
    AD_REW_SHOW,
    AD_REW_TIMEOUT,
    AD_BANNER_REQ,
    AD_BANNER_SHOW,
    AD_INT_START,
    AD_REW_START,
    AD_INT_START_FAIL,
    AD_REW_START_FAIL,
    AD_INT_OPP,
    AD_REW_OPP,
    AD_INT_EOPP
};

/// Sending for the ad manager and its driver. A failure is logged and never stops an ad.
namespace AdEvents {

/// The name of one of the driver's events, such as "AD_INT_REQ_FILLED_Mopub".
std::string DriverEventName(AdAnalyticEvents event, const std::string& outcome = {});
/// With two decimals.
std::string Seconds(double seconds);

/// An event of the funnel, with the game's progress.
void SendAnalyticEvent(const std::string& eventName, AnalyticParameters parameters = {});
/// An event with neither parameters nor progress.
void SendPlainAnalyticEvent(const std::string& eventName);
/// An attribution event with the game's progress. `sender` is for the log.
void SendAppTrackingAnalyticEvent(const std::string& token, const TextMap& parameters, std::string_view sender);

}  // namespace AdEvents
}  // namespace Quillbrook::Maravex

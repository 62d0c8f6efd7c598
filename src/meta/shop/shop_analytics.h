#pragma once

#include <string>

#include "platform/analytics/parameters.h"

namespace ShopMeta::Analytics {

/// The shop's own money in the running level.
std::string Money(bool heaven);
/// Sends an event of the shop, with `more` after the common parameters, and then its "UI_Button_Meta_Funnel".
void Send(const std::string& eventName, bool heaven, const std::string& itemNo = "-",
          const AnalyticParameters& more = {});

}  // namespace ShopMeta::Analytics

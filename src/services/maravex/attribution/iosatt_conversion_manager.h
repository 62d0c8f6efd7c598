#pragma once

#include "engine/storage/settings.h"
#include "platform/local/date_text.h"

/// Keeps the install date.
class IOSATTConversionManager {
public:
    static bool IsInFirstDay() {
        if (Settings::GetInt(kStopCheckingKey, -1) >= 0) return false;
        const std::optional<Clock::Date> installed = DateText::Parse(Settings::GetString(kInstallDateKey));
        return installed && DateText::DaysSince(*installed) < 1;
    }

    /// Stores the install date, the first time.
    static void SkAdNetworkRegisterAppForNetworkAttribution() {
        if (!Settings::GetString(kInstallDateKey).empty()) return;
        Settings::SetString(kInstallDateKey, DateText::Write(Clock::Now()));
    }

    // This platform has no use for these two.
    static void SkAdNetworkUpdateConversionValue(int /*conversionValue*/) {}
    static void RequestATT() {}

private:
    static constexpr const char* kInstallDateKey = "__MX__INSTALL_DATE_KEY__";
    static constexpr const char* kStopCheckingKey = "__MX__STOP__CHECKING__DATE_KEY__";
};

#pragma once

#include <optional>
#include <string>

#include "engine/time/clock.h"

/// Dates as they are stored: UTC, "MM/dd/yyyy HH:mm:ss" in every locale.
namespace DateText {

std::string Write(Clock::Date date);
std::optional<Clock::Date> Parse(const std::string& text);
/// The whole days from `date` until now; negative when it lies ahead.
int DaysSince(Clock::Date date);

}  // namespace DateText

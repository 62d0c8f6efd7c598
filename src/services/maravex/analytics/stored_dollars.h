#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "services/maravex/utilities/strings.h"

/// More than any player's ads earn. Amounts stop here, so that whatever is written can be read back.
inline constexpr double kMostStoredDollars = 10000;

/// An amount kept as a text setting, which starts at `first` and only grows. Text that is no such amount reads as
/// `first`, with a warning.
inline double ReadStoredDollars(const std::string& key, double first) {
    if (!Settings::HasKey(key)) return first;
    const std::string text = Settings::GetString(key);
    const std::optional<double> amount = Quillbrook::Maravex::Strings::Parse<double>(text);
    if (amount && *amount >= first && *amount <= kMostStoredDollars) return *amount;
    Log::Warning("The stored {} \"{}\" is not an amount; it reads as {}", key, text, first);
    return first;
}

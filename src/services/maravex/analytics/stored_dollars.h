#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "services/maravex/utilities/strings.h"

/// An amount kept as a text setting, which starts at `first` and only grows. Text that is no such amount reads as
/// `first`, with a warning.
inline double ReadStoredDollars(const std::string& key, double first) {
    // More than any player's ads earn; climbing the ladder to it would stall the game.
    constexpr double kMost = 10000;
    if (!Settings::HasKey(key)) return first;
    const std::string text = Settings::GetString(key);
    const std::optional<double> amount = Quillbrook::Maravex::Strings::Parse<double>(text);
    if (amount && *amount >= first && *amount <= kMost) return *amount;
    Log::Warning("The stored {} \"{}\" is not an amount; it reads as {}", key, text, first);
    return first;
}

#pragma once

#include <string>

/// Identifiers of this installation, made on first use and kept in the stored settings.
namespace DeviceId {

std::string Installation();
/// All zeros once the player has refused consent.
std::string Advertising();

inline constexpr const char* kNone = "00000000-0000-0000-0000-000000000000";

}  // namespace DeviceId

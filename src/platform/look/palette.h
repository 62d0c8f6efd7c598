/*
 * Names the colours that the screens share as compile-time constants, so that a header can use one
 * as a default argument, as `Look` does with `kWhite`. Being `inline`, each has a single
 * definition however many sources include it.
 */
#pragma once

#include "engine/math/color.h"

namespace Palette {

inline constexpr Color kInk = Color::Hex(0x2B2350);
inline constexpr Color kCoral = Color::Hex(0xFF5D73);
inline constexpr Color kOrange = Color::Hex(0xFF9F45);
inline constexpr Color kYellow = Color::Hex(0xFFD84D);
inline constexpr Color kGreen = Color::Hex(0x5FD68B);
inline constexpr Color kTeal = Color::Hex(0x2FA7A0);
inline constexpr Color kBlue = Color::Hex(0x4DA8FF);
inline constexpr Color kViolet = Color::Hex(0xA77BFF);
inline constexpr Color kSteel = Color::Hex(0xD8DDE6);
inline constexpr Color kWhite = Color::White();

// Backdrops
inline constexpr Color kPeach = Color::Hex(0xFFC9A1);
inline constexpr Color kLilac = Color::Hex(0xB9A7F5);
inline constexpr Color kSky = Color::Hex(0x8FD9E8);

}  // namespace Palette

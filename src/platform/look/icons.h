#pragma once

/// The shared pictures, for `Image::sprite` and `Texture::FromSvg`.
namespace Icons {

// In colour
inline constexpr const char* kCoin = "icons/coin.svg";
inline constexpr const char* kGem = "icons/gem.svg";
inline constexpr const char* kKey = "icons/key.svg";
inline constexpr const char* kStar = "icons/star.svg";
inline constexpr const char* kHand = "icons/hand.svg";
inline constexpr const char* kPlayAd = "icons/play_ad.svg";

// White, to be tinted
inline constexpr const char* kRestart = "icons/restart.svg";
inline constexpr const char* kClose = "icons/close.svg";
inline constexpr const char* kCheck = "icons/check.svg";
inline constexpr const char* kLock = "icons/lock.svg";
inline constexpr const char* kBack = "icons/back.svg";
inline constexpr const char* kSoundOn = "icons/sound_on.svg";
inline constexpr const char* kSoundOff = "icons/sound_off.svg";
inline constexpr const char* kVibrationOn = "icons/vibration_on.svg";
inline constexpr const char* kVibrationOff = "icons/vibration_off.svg";

// White, for particles
inline constexpr const char* kSoftDot = "icons/soft_dot.svg";
inline constexpr const char* kSparkle = "icons/sparkle.svg";
inline constexpr const char* kRing = "icons/ring.svg";
inline constexpr const char* kBubble = "icons/bubble.svg";
inline constexpr const char* kDrop = "icons/drop.svg";

}  // namespace Icons

#pragma once

/// The one order in which cameras and canvases are drawn, from the back to the front.
namespace Content::Depths {

inline constexpr int kTransitionCamera = -30;
inline constexpr int kFrozenBackground = -20;
inline constexpr int kMiniGame = 0;
inline constexpr int kMiniGameCanvas = 10;
/// The bubbles and key slots: whatever stops the game covers them, so that they cannot be tapped then.
inline constexpr int kFloatingItems = 15;
/// Buttons that belong to the level, and are covered with it.
inline constexpr int kLevelTools = 17;
/// Up to 40.
inline constexpr int kRewardGame = 20;
inline constexpr int kPanel = 100;
/// Up to 150.
inline constexpr int kOverlay = 110;
inline constexpr int kPopup = 200;
inline constexpr int kRecording = 250;
inline constexpr int kTransition = 300;
/// Above everything of the game's; advertisements begin at 900.
inline constexpr int kFeedbackText = 400;

}  // namespace Content::Depths

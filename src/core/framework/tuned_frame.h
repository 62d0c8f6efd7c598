#pragma once

#include <cmath>

#include "engine/time/clock.h"

/// The game runs at 60 frames a second, and its numbers for one frame (a cap on one drag event, a share of a drag, a
/// smoothing share) were tuned for that. A drag event carries the finger's whole movement since the last frame, so a
/// number that is not scaled by the frame's length takes a slow device's workpiece a different way for the same
/// movement of the finger.
namespace TunedFrame {

inline constexpr int kFramesPerSecond = 60;
/// The frame for which the numbers were tuned.
inline constexpr float kSeconds = 1.0f / kFramesPerSecond;

/// How many tuned frames this frame's game time makes: 1 at 60 a second, 2 at 30, and 6 at 10 or fewer, since a long
/// frame counts as at most 0.1 s.
inline float Count() {
    return Clock::DeltaTime() / kSeconds;
}

/// What is left over this frame of something that loses `share` of itself at each tuned frame.
inline float Kept(float share) {
    return std::pow(1 - share, Count());
}

/// What `share`, the share of the way that one tuned frame covers, comes to over this frame.
inline float Share(float share) {
    return 1 - Kept(share);
}

/// The share of the way that halving the distance `halvingsPerSecond` times a second covers in `seconds`, one tuned
/// frame unless told otherwise.
inline float HalvingShare(float halvingsPerSecond, float seconds = kSeconds) {
    return 1 - std::pow(0.5f, seconds * halvingsPerSecond);
}

}  // namespace TunedFrame

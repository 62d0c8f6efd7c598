#pragma once

#include <chrono>
#include <cstdint>

/// Which of the clock's two times a tween, animator or particle system follows.
enum class TimeBase { Game, Unscaled };

/// The one source of game time, real time and the calendar. Times are in seconds.
namespace Clock {

using Date = std::chrono::system_clock::time_point;

inline constexpr float kStepSeconds = 0.02f;
/// A long frame counts as at most this much game time.
inline constexpr float kLongestFrameSeconds = 0.1f;

/// The game time of this frame; `kStepSeconds` inside a physics step.
float DeltaTime();
/// The real length of this frame, whatever the time scale.
float UnscaledDeltaTime();
/// How far something that follows `base` moves on in this frame. Neither time jumps after a long frame.
float DeltaTime(TimeBase base);
/// Game time since the start.
double Time();
/// Real time since the start, time in the background included.
double RealTime();
/// The calendar, UTC.
Date Now();
std::int64_t FrameCount();

float TimeScale();
/// Takes effect from the next frame.
void SetTimeScale(float scale);

/// While one exists game time stands still, whatever the time scale: for a view that covers the game.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};
/// A `Hold` exists.
bool IsHeld();

/// Lets real time and the calendar pass without a frame, as they do in the background.
void Skip(double seconds);

// For `Engine` only.
void SetStartDate(Date date);
void BeginFrame(double realSeconds);
/// Enters the next physics step that is due; false, and back in the frame, when there is none.
bool NextStep();

}  // namespace Clock

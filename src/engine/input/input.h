#pragma once

#include <span>

#include "engine/math/math.h"

/// A finger in this frame, in game pixels from the bottom left.
struct Touch {
    enum class Phase {
        Began,
        Moved,
        Stationary,
        Ended,
        /// Lifted by the system, as when the window loses focus: a release, but never a click.
        Cancelled
    };

    int id = 0;
    Phase phase = Phase::Began;
    Vector2 position;
    /// The whole movement since the last frame. A finger that lifts may also have moved.
    Vector2 delta;

    bool IsLifted() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// A key, named by the lower-case character on it.
using KeyCode = char32_t;

/// Fingers, mouse and keys as of this frame.
namespace Input {

/// The fingers that are down or have just lifted, in the order they went down. Each has one phase a frame, so a tap
/// quicker than a frame is spread over two.
std::span<const Touch> Touches();
/// When off, a finger that goes down while another is held is ignored.
void SetMultiTouchEnabled(bool enabled);

Vector2 MousePosition();
Vector2 MouseDelta();
bool IsSecondaryButtonHeld();
/// Notches turned in this frame; positive is away from the player.
float ScrollDelta();
bool WasKeyPressed(KeyCode key);

/// How the window or a scripted player feeds input. It all takes effect at the start of the next frame.
namespace Feed {

void FingerDown(int id, Vector2 position);
void FingerMove(int id, Vector2 position);
void FingerUp(int id);
void CancelAllFingers();
void MouseMove(Vector2 position);
void SecondaryButton(bool held);
void Scroll(float notches);
void KeyPress(KeyCode key);

}  // namespace Feed

/// Takes in what was fed since the last frame. For `Engine` only.
void BeginFrame();

}  // namespace Input

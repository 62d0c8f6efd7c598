#pragma once

#include <optional>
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

/// Game pixels that a press may travel and still be a tap, not a drag; about a fingertip's tremble.
inline constexpr float kTapSlop = 24;

/// The game's fingers that are down or have just lifted, in the order they went down. Each has one phase a frame, so a
/// tap quicker than a frame is spread over two. While a `Cover` is up no new finger is among them, and one that was
/// down when it came stands still until it lifts.
std::span<const Touch> Touches();
/// When off, a finger that goes down while another is held is ignored.
void SetMultiTouchEnabled(bool enabled);

Vector2 MousePosition();
Vector2 MouseDelta();
bool IsSecondaryButtonHeld();
/// Notches turned in this frame; positive is away from the player.
float ScrollDelta();
bool WasKeyPressed(KeyCode key);

/// While one exists, a view covers the game, and this decides what each finger gets:
/// - one that goes down meanwhile is the view's (`CoverTouches`), never the game's, until it lifts;
/// - one that was the game's when a cover came stands still for the game and gets no events until it lifts with the
///   covers gone, lifted beneath them or not: then it lifts as cancelled, never a click;
/// - one that goes down, just after the last cover has gone, within a fingertip of the last press on a cover in the
///   moment after that press, or of the last cover's way out in the moment after it went, waits: lifted at once, it
///   was meant for the view, and nobody gets it; moved beyond `kTapSlop` or held on, it reaches the game as a press
///   where it went down, then as all that it has done since. A new cover forgets those spots.
/// A cover may come from inside a pointer handler: the touches of that frame stay as they are.
class Cover {
public:
    Cover();
    ~Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

    /// Where the view's way out is now, in game pixels; nothing while it has none.
    void SetWayOut(std::optional<Vector2> screenPoint);

private:
    std::optional<Vector2> _wayOut;
};

/// Whether a `Cover` is up.
bool IsCovered();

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

/// The fingers that went down on a cover, for its pointer events. For `Pointers` only.
std::span<const Touch> CoverTouches();
/// The game's fingers that its pointer handlers hear of: those of `Touches` but the ones standing still there. Each
/// is heard of from its press on. For `Pointers` only.
std::span<const Touch> PointerTouches();

}  // namespace Input

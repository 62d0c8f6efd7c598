/*
 * Turns scripted gestures into input feed events. The immediate calls keep the position and the
 * touch state, and the routines add real-time waits around them, so a caller awaits one gesture
 * before starting the next.
 */
#include "playtest/finger.h"

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "playtest/sight.h"

namespace {

constexpr float kReachSeconds = 0.15f;
constexpr float kTouchSeconds = 0.05f;

// Keeps a point one pixel inside each edge: an x of -20 becomes 1.
Vector2 OnScreen(Vector2 position) {
    return glm::clamp(position, Vector2(1), Screen::Size() - 1.0f);
}

}  // namespace

void Finger::Down(Vector2 position) {
    Up();
    _down = true;
    _position = OnScreen(position);
    Input::Feed::FingerDown(_id, _position);
}

void Finger::MoveTo(Vector2 position) {
    // A raised finger moves too, but the game is not told.
    _position = OnScreen(position);
    if (_down) Input::Feed::FingerMove(_id, _position);
}

void Finger::Up() {
    // The flag is cleared as it is read, so a second call sends nothing.
    if (std::exchange(_down, false)) Input::Feed::FingerUp(_id);
}

Routine Finger::Press(Vector2 position) {
    Up();
    co_await WaitRealSeconds(kReachSeconds);
    Down(position);
    co_await WaitRealSeconds(kTouchSeconds);
}

Routine Finger::SlideTo(Vector2 position, float pixelsPerSecond) {
    const Vector2 from = _position;
    // 450 pixels at 900 a second take 0.5 s. With no distance to go the loop is skipped, and with
    // it the division by zero.
    const float seconds = glm::distance(from, position) / pixelsPerSecond;
    for (float elapsed = 0; elapsed < seconds;) {
        const float frame = Clock::UnscaledDeltaTime();
        elapsed += frame;
        // It arrives on the frame nearest its time, so that coarse frames make it no slower.
        if (seconds - elapsed < frame / 2) elapsed = seconds;
        MoveTo(Math::Lerp(from, position, elapsed / seconds));
        co_await WaitFrame();
    }
}

Routine Finger::Lift() {
    Up();
    co_await WaitRealSeconds(kTouchSeconds);
}

Routine Finger::Tap(Vector2 position) {
    co_await Press(position);
    co_await Lift();
}

Routine Finger::TapObject(const char* name) {
    const SceneObject* object = Scenes::FindObject(name);
    if (object) co_await Tap(ScreenPointOf(*object));
}

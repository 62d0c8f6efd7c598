/*
 * Produces random input from three fingers at once. Start launches one endless Fidget routine per
 * finger, all drawing from the same _random, while Steer now and then sends the app to the
 * background or resizes the window.
 */
#include "playtest/bots/monkey.h"

#include "engine/app/screen.h"
#include "engine/canvas/button.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "playtest/script.h"
#include "playtest/sight.h"

namespace {

constexpr float kSecondsBetweenPauses = 45;
constexpr float kSecondsBetweenResizes = 30;
/// Long enough to count as a new session now and then.
constexpr float kLongestPauseSeconds = 120;
constexpr float kButtonShare = 0.12f;

}  // namespace

void Monkey::Start() {
    // The rests differ so that the first finger is nearly always busy and the others join in now
    // and then, which mixes single touches with overlapping ones.
    StartRoutine(Fidget(_fingers[0], 0.4f));
    StartRoutine(Fidget(_fingers[1], 4));
    StartRoutine(Fidget(_fingers[2], 10));
}

void Monkey::Steer() {
    if (OnceIn(kSecondsBetweenPauses)) SpendInBackground(_random.Range(0.0f, kLongestPauseSeconds));
    if (OnceIn(kSecondsBetweenResizes)) Screen::SetWindowSize({_random.Range(200, 900), _random.Range(400, 1100)});
}

Routine Monkey::Fidget(Finger& finger, float longestRestSeconds) {
    while (true) {
        co_await WaitRealSeconds(_random.Range(0.0f, longestRestSeconds));
        const bool tapsButton = _random.Value() < kButtonShare;
        finger.Down(tapsButton ? AnyButton() : AnyPoint());
        co_await WaitRealSeconds(_random.Range(0.0f, 0.2f));
        // A press on a button gets no strokes, so the finger goes up where it went down.
        for (int strokes = tapsButton ? 0 : _random.Range(0, 5); strokes > 0; --strokes) {
            const Vector2 target = AnyPoint();
            co_await finger.SlideTo(target, _random.Range(400.0f, 6000.0f));
        }
        finger.Up();
    }
}

Vector2 Monkey::AnyPoint() {
    return Screen::Size() * Vector2{_random.Value(), _random.Value()};
}

Vector2 Monkey::AnyButton() {
    const std::vector<Button*> buttons = Scenes::FindAll<Button>();
    if (buttons.empty()) return AnyPoint();
    return ScreenPointOf(buttons[_random.Range(0, static_cast<int>(buttons.size()))]->Object());
}

bool Monkey::OnceIn(float seconds) {
    // The chance grows with the frame's length, which keeps the average interval the same at any
    // frame rate: for 45 seconds and a frame of 1/60 second it is 1 in 2700. This holds when asked
    // once a frame.
    return _random.Value() * seconds < Clock::UnscaledDeltaTime();
}

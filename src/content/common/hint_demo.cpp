/*
 * Moves the look in a loop until stopped: `Play` notes its home, and `Stroke` starts itself again
 * from completion callbacks. `_step` holds the current tween or delay, so cancelling it breaks the
 * chain.
 */
#include "content/common/hint_demo.h"

#include <utility>

namespace Content {
namespace {

/// How soon the look is home when the hand starts over.
constexpr float kHomeSeconds = 0.3f;
constexpr float kStopSeconds = 0.1f;

}  // namespace

void HintDemo::Play() {
    if (std::exchange(_playing, true)) return;
    _home = look->LocalPosition();
    Stroke(true);
}

void HintDemo::Stroke(bool out) {
    // Adding the parent's position cancels its translation, leaving the world offset in local
    // space.
    const Vector3 shift = look->Parent()->InverseTransformPoint(look->Parent()->Position() + offset);
    const Vector3 to = out ? _home + shift : _home;
    _step = Tween::MoveLocal(*look, to, strokeSeconds).Delay(waitSeconds).OnComplete([this, out] {
        if (pingPong) {
            _step = Delay(*this, holdSeconds, [this, out] { Stroke(!out); });
            return;
        }
        // The way home comes out of the hold: with a hold of 1, it takes 0.3 and 0.7 remain.
        _step = Tween::MoveLocal(*look, _home, std::min(kHomeSeconds, holdSeconds)).OnComplete([this] {
            _step = Delay(*this, std::max(holdSeconds - kHomeSeconds, 0.0f), [this] { Stroke(true); });
        });
    });
}

void HintDemo::Stop() {
    if (!std::exchange(_playing, false)) return;
    _step.Cancel();
    Tween::MoveLocal(*look, _home, kStopSeconds);
}

}  // namespace Content

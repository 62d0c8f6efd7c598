/*
 * Shapes progress in two ways: by fixed ease formulas and by curves through authored keys. For the
 * eases only the "in" form is written out, and `Eased` mirrors it to get the other two. A curve
 * joins neighbouring keys with a cubic whose slope at a key comes from the keys beside it.
 */
#include "engine/time/ease.h"

#include "engine/math/math.h"

namespace {

/// The eases come in threes (in, out, in and out), one three for each of these.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };

// Four parabolas that meet at 1. At t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75 = 1.
float BounceOut(float t) {
    constexpr float kStiffness = 7.5625f;
    const auto arc = [t](float middle, float floor) { return kStiffness * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Sine: return 1 - std::cos(t * Math::kPi / 2);
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        // Dips below 0 early on: t = 0.5 gives about -0.088, so callers must accept values outside
        // [0, 1].
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * Math::kTau / 3);
        case Family::Bounce: break;
    }
    return 1 - BounceOut(1 - t);
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are cut off here because some formulas miss them: Expo at 0 would give 2^-10, not
    // 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Math::Clamp01(t);
    // Relies on `Ease` and `Family` listing the families in the same order. `OutCubic` has index
    // 4: 4 / 3 = 1 is Cubic, 4 % 3 = 1 is "out".
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 1;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The first key later than `time`. The returns above leave at least one key on either side,
    // and `span` above zero.
    const std::size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    const Key from = _keys[next - 1];
    const Key to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // Bends the smooth step to meet the slopes at both keys. For keys (0, 0) and (1, 1), t = 0.25
    // gives 0.15625 + 0.09375 = 0.25, a straight line.
    const float bend = SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [this](std::size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / std::max(_keys[i + 1].time - _keys[i].time, 1e-6f);
    };
    if (index == 0) return slopeAfter(0);
    const float before = slopeAfter(index - 1);
    if (index + 1 == _keys.size()) return before;
    // The harmonic mean keeps the curve between its keys.
    const float after = slopeAfter(index);
    // Slopes 1 and 3 give 1.5. Where the direction turns or one side is flat the slope is 0, so a
    // peak stays at its key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

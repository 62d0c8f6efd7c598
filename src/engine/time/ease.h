#pragma once

#include <initializer_list>
#include <vector>

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps progress in [0, 1] through an ease; exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

/// A smooth authored curve through keys. It never overshoots between two keys and is flat beyond the ends.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// The curve that is 1 everywhere.
    Curve() = default;
    /// Keys ascend in time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
};

#pragma once

#include <algorithm>
#include <limits>

/// The nearest integer there is, towards zero.
constexpr int Saturated(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// A sum that stops at the largest or smallest integer instead of wrapping.
constexpr int SaturatingAdd(int a, int b) {
    return Saturated(static_cast<double>(a) + b);
}

#pragma once

#include <cmath>
#include <string>

#include <fmt/core.h>

#include "engine/math/math.h"

/// How a bar reads, in one place for every bar: its number is its fill in whole percent, a half and more rounding up.
/// A zone is judged on that number, and its marks are drawn over exactly the fills that read as its ends, so the
/// number, the fill against the marks and the game's judgement always agree.
namespace BarReading {

/// The number shown for a fill.
inline int Percent(float fill) {
    return static_cast<int>(std::floor(Math::Clamp01(fill) * 100 + 0.5f));
}

inline std::string Label(float fill) {
    return fmt::format("{}%", Percent(fill));
}

/// A zone of the bar, in the fill's unit, judged as the bar reads.
struct Zone {
    float from = 0;
    float to = 0;

    bool IsReached(float fill) const { return Percent(fill) >= Percent(from); }
    bool IsPassed(float fill) const { return Percent(fill) > Percent(to); }
    bool Contains(float fill) const { return IsReached(fill) && !IsPassed(fill); }

    /// The fills that read as the start's number begin here, and those that read as the end's stop here: the edges of
    /// the zone as it is drawn.
    float DrawnFrom() const { return (static_cast<float>(Percent(from)) - 0.5f) / 100; }
    float DrawnTo() const { return (static_cast<float>(Percent(to)) + 0.5f) / 100; }
};

}  // namespace BarReading

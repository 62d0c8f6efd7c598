#pragma once

#include <array>

#include "engine/base/random.h"
#include "playtest/finger.h"
#include "playtest/pilot.h"

/// Plays at random: taps and drags with several fingers, pauses and resizes.
class Monkey : public Pilot {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    void Steer() override;

protected:
    void Start() override;
    void OnDisable() override { std::ranges::for_each(_fingers, &Finger::Up); }

private:
    Routine Fidget(Finger& finger, float longestRestSeconds);
    Vector2 AnyPoint();
    /// The middle of a button that is shown, or any point when there is none.
    Vector2 AnyButton();
    bool OnceIn(float seconds);

    Random _random;
    std::array<Finger, 3> _fingers{Finger(0), Finger(1), Finger(2)};
};

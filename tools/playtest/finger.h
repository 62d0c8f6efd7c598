#pragma once

#include "engine/math/math.h"
#include "engine/time/routine.h"

/// A scripted finger. It reaches the game only through the input feed, as a real one does, and its gestures take
/// real time, whatever the game's time scale. Positions are game pixels and are kept on the screen.
class Finger {
public:
    /// A brisk but controlled drag, in game pixels a second.
    static constexpr float kEasySpeed = 900;

    explicit Finger(int id = 0) : _id(id) {}

    bool IsDown() const { return _down; }
    Vector2 Position() const { return _position; }

    // These act at once; the game sees the result in the next frame.
    void Down(Vector2 position);
    void MoveTo(Vector2 position);
    void MoveBy(Vector2 delta) { MoveTo(_position + delta); }
    void Up();

    /// Reaches for the point, lifting first if need be, and holds it.
    Routine Press(Vector2 position);
    Routine SlideTo(Vector2 position, float pixelsPerSecond = kEasySpeed);
    Routine Lift();
    Routine Tap(Vector2 position);
    /// Taps the middle of the shown object with this name; does nothing if there is none.
    Routine TapObject(const char* name);

private:
    int _id;
    bool _down = false;
    Vector2 _position;
};

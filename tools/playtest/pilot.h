#pragma once

#include "engine/scene/component.h"

/// Whatever plays the game in a playtest: a bot or a script. It lives in the persistent scene.
class Pilot : public Component {
public:
    /// Called before each frame, outside the measured time. It may pause the application or resize the window.
    virtual void Steer() {}
    virtual bool IsDone() const { return false; }
};

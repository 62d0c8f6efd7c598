#pragma once

#include "core/framework/light_block.h"
#include "engine/events/event.h"

// What the level flow knows of the chest room, which is built in a later layer.

class ChestPayouts {
public:
    /// The money, whether an advertisement opened the chest, and whether the money is primary.
    static inline Event<int, bool, bool> ChestOpened;
};

class ChestRoom : public Component, public ILightAndShadowSettingsOverridable {
public:
    /// The player is done, and the room waits to be closed.
    Event<> ChestGameFinished;

    virtual void Open() = 0;
    virtual void Close() = 0;
};

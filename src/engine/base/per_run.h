#pragma once

#include "engine/base/handle.h"

/// Has `destroy` called when the running `Engine` ends, after its scenes, in reverse order of registration.
void AtEndOfRun(void (*destroy)());

/// Calls everything registered with `AtEndOfRun`. For `Engine` only.
void EndRun();

/// The one `T` of this run of the application: made on first use and destroyed with the `Engine`.
/// It takes the place of a mutable static, so that a second run in the same process starts afresh.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// The owner for a subscription or delayed call that should last as long as the application.
Tracked& WholeRun();

#include "engine/base/per_run.h"

#include <vector>

namespace {

std::vector<void (*)()>& Destroyers() {
    static auto& destroyers = *new std::vector<void (*)()>;
    return destroyers;
}

struct RunOwner : Tracked {};

}  // namespace

void AtEndOfRun(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void EndRun() {
    // A destructor may bring back a value that has already gone; it is then simply destroyed again.
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

Tracked& WholeRun() {
    return PerRun<RunOwner>();
}

#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/per_run.h"

/// The live components of one type in the order they were enabled, for the engine system that drives them.
/// A component adds itself in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class LiveList {
public:
    static void Add(T& item) { Items().push_back(&item); }
    static void Remove(T& item) {
        // From the back: scenes end in the reverse of the order they began in.
        const auto found = std::find(Items().rbegin(), Items().rend(), &item);
        if (found != Items().rend()) Items().erase(std::next(found).base());
    }
    /// Invalidated when one is enabled or disabled: copy it before calling game code.
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() { return PerRun<LiveList>()._items; }

    std::vector<T*> _items;
};

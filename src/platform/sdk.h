#pragma once

#include <memory>

#include "engine/base/per_run.h"
#include "engine/events/event.h"

/// Base of the interface to an outside service. `Interface::MakeLocal` supplies the implementation that runs unless
/// another is installed.
template <class Interface>
class Sdk : public Tracked {
public:
    virtual ~Sdk() = default;

    /// The implementation of this run.
    static Interface& Get() {
        std::unique_ptr<Interface>& current = PerRun<Slot>().current;
        if (!current) current = Interface::MakeLocal();
        return *current;
    }

    /// Puts an implementation behind the interface; call it before the services boot.
    template <class Implementation, class... Args>
    static Implementation& Install(Args&&... args) {
        auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& installed = *made;
        PerRun<Slot>().current = std::move(made);
        return installed;
    }

private:
    struct Slot {
        std::unique_ptr<Interface> current;
    };
};

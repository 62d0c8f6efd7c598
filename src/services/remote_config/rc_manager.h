#pragma once

#include "engine/events/event.h"

namespace ABTRConfig {

class RCManager {
public:
    /// True when a fetched configuration was applied; false when the fetch failed or the start could not wait for it.
    static inline Event<bool> FetchingCompleted;
};

}  // namespace ABTRConfig

using ABTRConfig::RCManager;

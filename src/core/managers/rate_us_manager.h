#pragma once

#include "engine/scene/component.h"

namespace Managers {

/// Asks the services for a store rating after each level from a configured one on.
class RateUsManager : public Component {
public:
    void Initialize();

    static int ShowAttempts();
    static void SetShowAttempts(int attempts);
};

}  // namespace Managers

using Managers::RateUsManager;

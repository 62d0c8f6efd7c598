#pragma once

#include "engine/base/per_run.h"

/// How much the renderer spends on looks: at level 0 it draws no shadows.
struct Quality {
    int level = 1;

    static Quality& Current() { return PerRun<Quality>(); }
};

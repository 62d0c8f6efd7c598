#pragma once

#include <array>

/// How a level ended: whether it was won, and a second flag that is always false.
using LevelCompletion = std::array<bool, 2>;

#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry/outlines.h"

/// Fills the anticlockwise contours, leaving out the clockwise ones inside them. The triangles run anticlockwise and
/// number the points through all contours in order. Every side is used exactly once, however poor the input.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Contour>& contours);

#pragma once

#include <cstdint>

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

namespace Layers {

inline constexpr int kDefault = 0;
/// The layer of 3D things that belong to the screens.
inline constexpr int kUI = 5;
inline constexpr LayerMask kAll = ~LayerMask{0};

constexpr LayerMask Mask(int layer) {
    return LayerMask{1} << layer;
}

constexpr bool Contains(LayerMask mask, int layer) {
    return (mask & Mask(layer)) != 0;
}

}  // namespace Layers

#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry/model.h"

namespace Content::ShredderArt {

/// Every thing hangs from its origin, the middle of its top, and is this tall.
inline constexpr float kThingHeight = 1.3f;

/// A model whose parts stay apart, as each must be cut by itself to be closed again.
using Parts = std::deque<Model>;

/// Something to shred.
struct Thing {
    std::string name;
    std::function<Parts()> build;
};

extern const Thing kPhone, kChocolate, kSodaCan, kRobot, kBook, kCalculator, kPineapple;

/// A thing, whole and in pieces. All are in the thing's space.
struct BrokenThing {
    MeshPtr whole;
    std::vector<MeshPtr> pieces;
};

BrokenThing Broken(const Thing& thing);

}  // namespace Content::ShredderArt

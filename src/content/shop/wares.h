#pragma once

#include <vector>

#include "engine/geometry/model.h"

namespace Content::Shop {

/// A thing for sale. Its pictures are "shop/NAME.svg" and "shop/NAME_epic.svg".
struct Ware {
    const char* name;
    const char* title;
    int price;
    /// What it is mostly made of; its epic form is of gold.
    Finish body;
    /// Builds it standing on the origin, about 1.6 high and at most 1.7 wide, facing -z.
    void (*build)(Model& model, const Finish& body);
};

/// Three of the first tier, then three of the second.
std::vector<Ware> HeavenWares();
std::vector<Ware> HellWares();

}  // namespace Content::Shop

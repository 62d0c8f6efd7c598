#pragma once

#include <string>
#include <vector>

#include "core/config/mini_game_types.h"
#include "engine/scene/template.h"

/// An item of the running mini-game that can be won. Whatever the mini-game does not supply is empty.
struct OfferedItem {
    int id = 0;
    std::string name;
    /// An asset name.
    std::string picture;
    /// Fits a unit cube around its origin.
    Template<SceneObject> model;

    /// Shows the model below `parent`, on its layer.
    void AddModelTo(SceneObject& parent) const;
};

/// The ids of a kind's locked items, in order.
std::vector<int> LockedItems(MiniGameTypes kind);
/// One of the locked items of the running mini-game's kind, at random. There must be one.
OfferedItem PickLockedItem(MiniGameTypes kind);

#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

/// Runs `build` and holds back the creation hooks of the components it adds until it returns, so that each hook sees
/// its fields filled. The hooks then run in the order in which the components were added.
void Build(const std::function<void()>& build);

/// What an author would save as a reusable object: a function that furnishes the empty object it is given and
/// returns its main component (or, for `Template<SceneObject>`, the object itself).
template <class T>
using Template = std::function<T&(SceneObject& root)>;

/// Makes a copy of a template as the last child of `parent`.
template <class Furnish>
auto& Instantiate(const Furnish& furnish, SceneObject& parent) {
    std::remove_reference_t<decltype(furnish(parent))>* made = nullptr;
    Build([&] { made = &furnish(parent.AddChild("Copy")); });
    return *made;
}

/*
 * Turns changes of state into hook calls. Attaching or switching a component leads to `Refresh`,
 * which runs the create, enable and disable hooks and queues it for its start hook; `RunStarts`
 * then moves it to the running list that the frame hooks walk. Destruction is delayed: `Doom` only
 * collects, and `DestroyDoomed` runs the last hooks, empties the handles and frees the memory, in
 * that order.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/scene/template.h"

Lifecycle& Lifecycle::Get() {
    return PerRun<Lifecycle>();
}

void Build(const std::function<void()>& build) {
    Lifecycle::Get().Build(build);
}

void Lifecycle::Build(const std::function<void()>& build) {
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        // What was half built never comes to life.
        if (--_buildDepth == 0) _building.clear();
        throw;
    }
    // Builds nest: a build inside another takes the depth through 1, 2, 1, 0, and only the last
    // step releases the components.
    if (--_buildDepth > 0) return;

    const std::vector<Handle<Component>> built = std::exchange(_building, {});
    // All flags fall before the first hook runs, since `Refresh` ignores a component still marked,
    // even when a hook of another one switches it.
    for (const auto& component : built) component->_building = false;
    for (const auto& component : built) Refresh(*component);
}

void Lifecycle::OnAttached(Component& component) {
    component._building = _buildDepth > 0;
    if (component._building) _building.emplace_back(component);
    Refresh(component);
}

void Lifecycle::Refresh(Component& component) {
    if (component._building) return;
    // Asked anew each time, because the create hook may itself switch the object off.
    const auto isActive = [&] { return !component._ended && component._object->_activeInHierarchy; };
    if (isActive() && !component._created) {
        component._created = true;
        Guarded([&] { component.OnCreate(); });
    }
    if (!isActive()) component.StopAllRoutines();

    const bool live = isActive() && component._enabled;
    if (live == component._live) return;
    // Set before the hook runs, so a nested call sees the new state: an `OnEnable` that disables
    // its component gets `OnDisable` at once.
    component._live = live;
    // One switched off and on again within a frame is still in its list and must not enter twice.
    if (live && !component._scheduled) {
        component._scheduled = true;
        (component._started ? _running : _unstarted).emplace_back(component);
    }
    Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::RunStarts() {
    // A start hook may bring more components to life; they start in the same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (!component) continue;
        // One that is not live leaves the list with both flags down, so that enabling it later
        // queues it again.
        component->_scheduled = component->_started = component->_live;
        if (!component->_live) continue;
        _running.emplace_back(component);
        Guarded([&] { component->Start(); });
    }
    _unstarted.clear();

    std::erase_if(_running, [](const Handle<Component>& handle) {
        Component* component = handle.Get();
        // Lowering the flag lets `Refresh` append it to the running list when it is next enabled.
        if (component) component->_scheduled = component->_live;
        return !component || !component->_live;
    });
}

void Lifecycle::RunHook(void (Component::*hook)()) {
    // Goes by index, as a hook may enable a started component and so grow the list; that one is
    // reached in this same pass.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        Component* component = _running[i].Get();
        if (component && component->_live) Guarded([&] { (component->*hook)(); });
    }
}

void Lifecycle::Doom(SceneObject& object) {
    if (!std::exchange(object._doomed, true)) _doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component._doomed, true)) _doomedComponents.emplace_back(component);
}

void Lifecycle::DestroyDoomed() {
    // Last hooks may doom more, so it goes on until both lists stay empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Handle<Component>& handle : std::exchange(_doomedComponents, {})) {
            Component* component = handle.Get();
            if (!component) continue;
            End(*component);
            component->Retire();
            std::erase_if(component->_object->_components, [&](const auto& own) { return own.get() == component; });
        }
        for (const Handle<SceneObject>& handle : std::exchange(_doomedObjects, {})) {
            SceneObject* object = handle.Get();
            // Empty when an ancestor doomed earlier has taken it along.
            if (!object) continue;
            EndTree(*object);
            // The returned owner is dropped at once, which frees the whole tree.
            object->Detach();
        }
    }
}

void Lifecycle::EndTree(SceneObject& root) {
    // Switches the whole tree off first, so that disable hooks run while none of it has yet been
    // destroyed.
    root.SetActive(false);
    // The last hooks may still add components to the tree.
    for (bool endedAny = true; endedAny;) {
        endedAny = false;
        for (Component* component : root.ComponentsInChildren(true)) {
            endedAny |= !component->_ended;
            End(*component);
        }
    }
    RetireTree(root);
}

void Lifecycle::End(Component& component) {
    if (std::exchange(component._ended, true)) return;
    // With `_ended` set it counts as inactive: this stops its routines and runs `OnDisable` ahead
    // of `OnDestroy`.
    Refresh(component);
    if (component._created) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::RetireTree(SceneObject& object) {
    object.Retire();
    for (const auto& component : object._components) component->Retire();
    for (const auto& child : object._children) RetireTree(*child);
}

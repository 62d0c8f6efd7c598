#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

/// Calls the components' hooks at the right moments and carries out destruction. Private to the engine.
class Lifecycle {
public:
    static Lifecycle& Get();

    void OnAttached(Component& component);
    /// Brings a component's hooks in line with its own switch and its object's.
    void Refresh(Component& component);
    void Build(const std::function<void()>& build);

    void RunStarts();
    void RunPhysicsSteps() { RunHook(&Component::PhysicsStep); }
    void RunUpdates() { RunHook(&Component::Update); }
    void RunLateUpdates() { RunHook(&Component::LateUpdate); }

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DestroyDoomed();
    /// Runs the last hooks of everything in a tree and empties all handles to it; the caller then frees it.
    void EndTree(SceneObject& root);

    int liveObjects = 0;

private:
    void RunHook(void (Component::*hook)());
    void End(Component& component);
    void RetireTree(SceneObject& object);

    int _buildDepth = 0;
    std::vector<Handle<Component>> _building;
    std::vector<Handle<Component>> _unstarted;
    /// Started components in the order they started; those that are no longer live drop out once a frame.
    std::vector<Handle<Component>> _running;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
};

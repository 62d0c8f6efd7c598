#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/scene_object.h"

/// A loaded scene: a name and the tree of objects it owns.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _name; }
    /// The parent of the scene's top-level objects. It stays at the origin.
    SceneObject& Root() const { return *_root; }

private:
    std::string _name;
    std::unique_ptr<SceneObject> _root;
};

/// Loading and unloading. Requests are carried out at the start of the next frame, in the order they were made.
namespace Scenes {

/// Builds a scene's objects under `root`.
using Builder = std::function<void(SceneObject& root)>;

enum class Mode {
    /// Unloads all other scenes but the persistent one, and becomes the active scene.
    Single,
    Additive
};

/// Raised after a scene's creation hooks have run and before its start hooks.
inline Event<Scene&> Loaded;

void Register(std::string name, Builder builder);
bool IsRegistered(const std::string& name);

/// Asks for a scene. An unknown name is logged as an error.
void Load(const std::string& name, Mode mode);
/// Asks for an additive scene and reports that very copy, after `Loaded`. If `owner` has gone by then, nothing loads.
void Load(const std::string& name, const Tracked& owner, std::function<void(Scene&)> onLoaded);
void Unload(Scene& scene);
/// Unloads and then calls `onUnloaded`, unless `owner` has gone.
void Unload(Scene& scene, const Tracked& owner, Action onUnloaded);

/// The scene last loaded as `Single`, or the persistent one before that.
Scene& Active();
/// The scene that is never unloaded: an object moved here survives scene changes.
Scene& Persistent();
/// The persistent scene, then the others in load order.
std::vector<Scene*> All();

/// Every component of this type on an active object. It walks all scenes: for tools and tests, not for game rules.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> all;
    for (Scene* scene : All()) {
        for (T* found : scene->Root().GetAllInChildren<T>(includeInactive)) all.push_back(found);
    }
    return all;
}

/// The first of `FindAll`, or null.
template <class T>
T* Find(bool includeInactive = false) {
    for (Scene* scene : All()) {
        if (T* found = scene->Root().GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

/// The first active object with this name, or null.
SceneObject* FindObject(std::string_view name);
int LiveObjectCount();
/// How many scenes have been loaded in this run.
int LoadCount();

/// Carries out the waiting requests. For `Engine` only.
void ProcessRequests();
/// Destroys every scene. For `Engine` only.
void UnloadAll();

}  // namespace Scenes

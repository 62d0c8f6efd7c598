/*
 * Queues loads and unloads as closures and runs them in `ProcessRequests`, so that no scene
 * vanishes beneath the code that asked. A load enters the scene in the list, builds its objects,
 * lets their create hooks run and then raises `Loaded`; an unload runs the last hooks before it
 * frees the scene. All state belongs to the run, and the front of `loaded` must stay the
 * persistent scene, which `Get` makes on first use.
 */
#include "engine/scene/scene.h"

#include <malloc.h>

#include <map>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"

Scene::Scene(std::string name) : _name(name), _root(new SceneObject(std::move(name), nullptr)) {}

namespace Scenes {
namespace {

struct State {
    std::map<std::string, Builder> builders;
    std::vector<Action> requests;
    /// The first is the persistent scene.
    std::vector<std::unique_ptr<Scene>> loaded;
    Handle<Scene> active;
    int loadCount = 0;
};

State& Get() {
    State& state = PerRun<State>();
    if (state.loaded.empty()) state.loaded.push_back(std::make_unique<Scene>("Persistent"));
    return state;
}

void UnloadNow(Scene& scene) {
    // The last hooks run while the scene is still listed, so `All` includes it until they are
    // done.
    Lifecycle::Get().EndTree(scene.Root());
    std::erase_if(Get().loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
#ifdef __GLIBC__
    // A scene leaves holes all over the heap, which would otherwise stay resident.
    malloc_trim(0);
#endif
}

// Goes in reverse load order: with the persistent scene, A and B loaded, B goes first, then A.
void UnloadAllButPersistent() {
    while (Get().loaded.size() > 1) UnloadNow(*Get().loaded.back());
}

Scene* LoadNow(const std::string& name, Mode mode) {
    if (!IsRegistered(name)) {
        Log::Error("There is no scene named \"{}\"", name);
        return nullptr;
    }
    if (mode == Mode::Single) UnloadAllButPersistent();
    State& state = Get();
    // Listed before it is built, so that builders and create hooks find it through `All`, and
    // through `Active` if it is `Single`.
    Scene& scene = *state.loaded.emplace_back(std::make_unique<Scene>(name));
    if (mode == Mode::Single) state.active = scene;
    ++state.loadCount;
    // A copy, as the builder might register its own name again and so replace the function being
    // run.
    const Builder builder = state.builders.at(name);
    Build([&] { builder(scene.Root()); });
    Loaded.Raise(scene);
    return &scene;
}

// An inactive child hides everything below it. `parent` itself is not compared, so a scene's root
// is not found by its name.
SceneObject* FindActive(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child.get();
        if (SceneObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Register(std::string name, Builder builder) {
    Get().builders[std::move(name)] = std::move(builder);
}

bool IsRegistered(const std::string& name) {
    return Get().builders.contains(name);
}

void Load(const std::string& name, Mode mode) {
    Get().requests.push_back([name, mode] { LoadNow(name, mode); });
}

void Load(const std::string& name, const Tracked& owner, std::function<void(Scene&)> onLoaded) {
    // Keeps the owner's id instead of a reference, which could dangle by the time the request
    // runs.
    Get().requests.push_back([name, owner = owner.Id(), onLoaded = std::move(onLoaded)] {
        if (!owner.IsAlive()) return;
        if (Scene* scene = LoadNow(name, Mode::Additive)) onLoaded(*scene);
    });
}

void Unload(Scene& scene) {
    Unload(scene, WholeRun(), {});
}

void Unload(Scene& scene, const Tracked& owner, Action onUnloaded) {
    // Thrown at the call, where the mistake is, and not later from the queue.
    if (&scene == &Persistent()) throw std::logic_error("the persistent scene cannot be unloaded");
    Get().requests.push_back([scene = Handle(scene), owner = owner.Id(), onUnloaded = std::move(onUnloaded)] {
        // If the scene has already gone, the unloading is skipped but the callback still runs.
        if (scene) UnloadNow(*scene);
        if (onUnloaded && owner.IsAlive()) onUnloaded();
    });
}

Scene& Active() {
    return Get().active ? *Get().active : Persistent();
}

Scene& Persistent() {
    return *Get().loaded.front();
}

std::vector<Scene*> All() {
    std::vector<Scene*> all;
    for (const auto& scene : Get().loaded) all.push_back(scene.get());
    return all;
}

SceneObject* FindObject(std::string_view name) {
    for (Scene* scene : All()) {
        if (SceneObject* found = FindActive(scene->Root(), name)) return found;
    }
    return nullptr;
}

int LiveObjectCount() {
    return Lifecycle::Get().liveObjects;
}

int LoadCount() {
    return Get().loadCount;
}

void ProcessRequests() {
    // Takes the list away first: a request made while these run, say by a create hook, waits for
    // the next call.
    for (const Action& request : std::exchange(Get().requests, {})) Guarded(request);
}

void UnloadAll() {
    // The persistent scene goes last, so the hooks of the others can still reach its objects.
    UnloadAllButPersistent();
    Lifecycle::Get().EndTree(Persistent().Root());
    // Any later call that reaches `Get` makes a new persistent scene.
    Get().loaded.clear();
}

}  // namespace Scenes

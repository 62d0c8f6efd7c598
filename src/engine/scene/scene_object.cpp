/*
 * Keeps a scene's tree: who owns whom, in what order, and what is active. A parent's child list
 * owns its children, and `Detach` is the one way out of it, for moving, reordering and destroying
 * alike. Switching or moving an object first updates the cached activity below it and then has the
 * lifecycle refresh the components affected. `Destroy` only marks the object; the lifecycle frees
 * it later.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/scene/lifecycle.h"

SceneObject::SceneObject(std::string name, SceneObject* parent) : _name(std::move(name)), _parent(parent) {
    ++Lifecycle::Get().liveObjects;
    // A root keeps the field defaults: the default layer, and active.
    if (!parent) return;
    _layer = parent->_layer;
    _activeInHierarchy = parent->_activeInHierarchy;
}

SceneObject::~SceneObject() {
    --Lifecycle::Get().liveObjects;
}

SceneObject& SceneObject::SetName(std::string name) {
    _name = std::move(name);
    return *this;
}

SceneObject& SceneObject::SetTag(std::string tag) {
    _tag = std::move(tag);
    return *this;
}

SceneObject& SceneObject::SetLayer(int layer) {
    _layer = layer;
    return *this;
}

SceneObject& SceneObject::SetLayerRecursively(int layer) {
    for (const auto& child : _children) child->SetLayerRecursively(layer);
    return SetLayer(layer);
}

SceneObject& SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
    return *this;
}

void SceneObject::RefreshActivity() {
    // The whole tree changes before any hook runs, so that a hook sees a consistent world.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // `Refresh` goes by the current flags, so if a hook switches the tree again, the rest of this
    // loop finds its work done.
    for (Component* component : affected) Lifecycle::Get().Refresh(*component);
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = _active && (!_parent || _parent->_activeInHierarchy);
    // Stops where the cached value already holds, as nothing below can change then. Switching on a
    // child of an inactive parent gives false again, and no component is touched.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PropagateActivity(affected);
}

void SceneObject::Destroy() {
    // A root has no parent to be detached from, which is how the lifecycle frees a doomed object.
    if (!_parent) throw std::logic_error("a scene's root goes with its scene: " + _name);
    Lifecycle::Get().Doom(*this);
}

SceneObject& SceneObject::AddChild(std::string name, Vector3 localPosition) {
    // Uses `new` because the constructor is private, out of reach of `std::make_unique`.
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name), this));
    // Needs no `MarkMoved`: a new object starts out as moved.
    child._localPosition = localPosition;
    return child;
}

SceneObject& SceneObject::SetParent(SceneObject& parent, bool keepWorldPlacement) {
    // Leaves its place among the siblings as it was.
    if (&parent == _parent) return *this;
    // Under its own descendant it would form a ring that owns itself and hangs from no scene.
    if (!_parent || parent.IsWithin(*this)) throw std::logic_error("cannot move " + _name + " under " + parent._name);
    // Read before the move, while the old parent still determines them.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    // `Detach` works on the old `_parent`, so that pointer changes only afterwards.
    parent._children.push_back(Detach());
    _parent = &parent;
    MarkMoved();
    if (keepWorldPlacement) {
        SetPosition(position).SetRotation(rotation);
        const Vector3 parentScale = parent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 gives a local 3. Where the parent's
            // scale is 0, the local scale stays.
            if (parentScale[axis] != 0) _localScale[axis] = scale[axis] / parentScale[axis];
        }
    }
    // The new parent may differ in activity. This comes last so that hooks see the final
    // placement. The layer, unlike in `AddChild`, is not taken from the parent.
    RefreshActivity();
    return *this;
}

// Needs a parent. `_parent` keeps its old value, for the caller to replace or, when reordering, to
// keep.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::unique_ptr<SceneObject> self = Detach();
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C, and any
    // index from 2 up puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    // Owned before the lifecycle hears of it, as its create hook may run at once and look it up
    // with `Get`.
    Lifecycle::Get().OnAttached(*_components.emplace_back(std::move(component)));
}

std::vector<Component*> SceneObject::ComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> components;
    CollectComponents(components, includeInactive);
    return components;
}

void SceneObject::CollectComponents(std::vector<Component*>& components, bool includeInactive) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const auto& child : _children) {
        // Tests only the children's own switches, so an inactive starting object still yields its
        // components.
        if (includeInactive || child->_active) child->CollectComponents(components, includeInactive);
    }
}

// `function` comes from `__PRETTY_FUNCTION__`, which spells out the template argument and so names
// the type asked for.
void SceneObject::ThrowMissingComponent(const char* function) const {
    throw std::logic_error(_name + " lacks the component in " + function);
}

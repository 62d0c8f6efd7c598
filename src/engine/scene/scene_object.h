#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// A node of a scene: a transform, child objects and components, all of which it owns.
/// Setters return the object, so that content can chain them.
class SceneObject final : public Tracked {
public:
    ~SceneObject();

    const std::string& Name() const { return _name; }
    SceneObject& SetName(std::string name);
    const std::string& Tag() const { return _tag; }
    SceneObject& SetTag(std::string tag);
    int Layer() const { return _layer; }
    SceneObject& SetLayer(int layer);
    SceneObject& SetLayerRecursively(int layer);

    /// The object's own switch.
    bool IsActive() const { return _active; }
    /// Whether it and all its ancestors are switched on.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    SceneObject& SetActive(bool active);

    /// Destroys the object with all below it at the end of the frame.
    void Destroy();

    // Hierarchy

    /// A new last child, on this object's layer.
    SceneObject& AddChild(std::string name, Vector3 localPosition = {});
    /// Null for the root of a scene.
    SceneObject* Parent() const { return _parent; }
    /// Invalidated by adding or moving a child.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    /// Makes it the last child of `parent`, in any scene. Moving it below itself is an error.
    SceneObject& SetParent(SceneObject& parent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The first descendant with this name, depth first, inactive ones included.
    SceneObject* Find(std::string_view name) const;

    // Components

    /// Adds a component. Its creation hook waits for the end of the scene or template being built, if there is one.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    /// The first component that is a `T`, which may also be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// As `Get`, but a missing component is an error.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissingComponent(__PRETTY_FUNCTION__);
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Searches this object and then its descendants, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : _children) {
            if (!includeInactive && !child->_active) continue;
            if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        for (Component* component : ComponentsInChildren(includeInactive)) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    /// Searches this object and then its ancestors.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// Invalidated by adding a component.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Transform, relative to the parent

    Vector3 LocalPosition() const { return _localPosition; }
    SceneObject& SetLocalPosition(Vector3 position);
    SceneObject& SetLocalPosition(Axis axis, float value);
    Quaternion LocalRotation() const { return _localRotation; }
    SceneObject& SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
    SceneObject& SetLocalEulerAngles(Vector3 degrees) { return SetLocalRotation(Math::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    SceneObject& SetLocalScale(Vector3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vector3(scale)); }
    SceneObject& SetLocalScale(Axis axis, float value);

    // Transform, in the world

    Vector3 Position() const { return WorldMatrix()[3]; }
    SceneObject& SetPosition(Vector3 position);
    SceneObject& SetPosition(Axis axis, float value);
    Quaternion Rotation() const;
    SceneObject& SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    SceneObject& SetEulerAngles(Vector3 degrees) { return SetRotation(Math::Euler(degrees)); }
    /// The product of the scales down to this object; exact unless a stretched parent has a turned child.
    Vector3 WorldScale() const;
    Vector3 Right() const { return Rotation() * Math::kRight; }
    Vector3 Up() const { return Rotation() * Math::kUp; }
    Vector3 Forward() const { return Rotation() * Math::kForward; }

    /// Turns it about its own axes.
    SceneObject& Rotate(Vector3 degrees) { return SetLocalRotation(_localRotation * Math::Euler(degrees)); }
    SceneObject& LookAt(Vector3 worldPoint, Vector3 up = Math::kUp);

    const Matrix4& WorldMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const { return WorldMatrix() * Vector4(localPoint, 1); }
    /// Applies rotation and scale, but no translation.
    Vector3 TransformVector(Vector3 localVector) const { return WorldMatrix() * Vector4(localVector, 0); }
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    /// Changes whenever the world matrix may have changed.
    std::uint32_t TransformVersion() const;

private:
    friend class Lifecycle;
    friend class Scene;

    SceneObject(std::string name, SceneObject* parent);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    std::vector<Component*> ComponentsInChildren(bool includeInactive) const;
    void CollectComponents(std::vector<Component*>& components, bool includeInactive) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void MarkMoved();
    [[noreturn]] void ThrowMissingComponent(const char* function) const;

    std::string _name;
    std::string _tag;
    int _layer = Layers::kDefault;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    mutable Matrix4 _worldMatrix;
    mutable bool _moved = true;
    mutable std::uint32_t _transformVersion = 0;
};

/*
 * Keeps an object's local position, rotation and scale, and works out world values through the
 * chain of parents. World setters convert into the parent's space and pass on to the local
 * setters, which mark the object and what lies below it as moved. The world matrix is rebuilt only
 * when it is next asked for, parents first.
 */
#include "engine/scene/scene_object.h"

namespace {

Vector3 WithAxis(Vector3 vector, Axis axis, float value) {
    vector[static_cast<int>(axis)] = value;
    return vector;
}

}  // namespace

SceneObject& SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalPosition(Axis axis, float value) {
    return SetLocalPosition(WithAxis(_localPosition, axis, value));
}

SceneObject& SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation == _localRotation) return *this;
    // Kept at unit length, because `InverseTransformPoint` undoes the rotation with the conjugate,
    // which equals the inverse only then.
    _localRotation = glm::normalize(rotation);
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Axis axis, float value) {
    return SetLocalScale(WithAxis(_localScale, axis, value));
}

SceneObject& SceneObject::SetPosition(Vector3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

SceneObject& SceneObject::SetPosition(Axis axis, float value) {
    // Under a rotated parent, a change on one world axis can change all three local ones.
    return SetPosition(WithAxis(Position(), axis, value));
}

Quaternion SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

SceneObject& SceneObject::SetRotation(Quaternion rotation) {
    return SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

SceneObject& SceneObject::LookAt(Vector3 worldPoint, Vector3 up) {
    return SetRotation(Math::LookRotation(worldPoint - Position(), up));
}

const Matrix4& SceneObject::WorldMatrix() const {
    if (_moved) {
        const Matrix4 local = Math::Compose(_localPosition, _localRotation, _localScale);
        // Asking the parent clears its mark too, so no marked ancestor is left above an object
        // cleared here. The early return in `MarkMoved` relies on that.
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _moved = false;
        ++_transformVersion;
    }
    return _worldMatrix;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 worldPoint) const {
    // Step by step rather than by an inverse matrix, so that a scale of zero gives zero and not NaN.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes position, then rotation, then scale. Without a parent or rotation, at x 10 with scale
    // 2, world x 14 gives (14 - 10) / 2 = 2.
    Vector3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
    return local;
}

std::uint32_t SceneObject::TransformVersion() const {
    // Counts a pending move first; several moves between two reads count as one.
    WorldMatrix();
    return _transformVersion;
}

void SceneObject::MarkMoved() {
    // Everything below a moved object is already marked.
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

/*
 * Stores each pose relative to the parent and derives world values by walking up the parent chain;
 * world setters convert to local values and end in the local setters. Every change takes a new
 * number from one shared counter, and the matrix cache compares these numbers to decide what to
 * rebuild. Reparenting must keep the child lists, the scene and the active state in step with the
 * parent pointer.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/internal/EngineAccess.h"

#include <algorithm>

namespace engine {

namespace {
// Shared by all transforms so that the newest change in a chain has the highest number. With
// separate counters, a parent going from 2 to 3 would be hidden behind a child at 5.
unsigned versionCounter = 0;

// An axis with zero scale yields 0 instead of infinity or NaN.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    auto div = [](float a, float b) {
        return b == 0 ? 0.0f : a / b;
    };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
} // namespace

void Transform::Touch() {
    _version = ++versionCounter;
}

// The highest number on the path to the root, so moving any ancestor changes it without visiting
// the descendants.
unsigned Transform::version() const {
    unsigned v = _version;
    for (auto* p = _parent; p; p = p->_parent)
        v = std::max(v, p->_version);
    return v;
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = Quaternion::Normalize(q);
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    Touch();
}

Vector3 Transform::position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}
Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}
// Multiplies scales per axis and ignores rotations between levels, so it is only approximate when
// a rotated child sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

// Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local (14 - 10) / 2
// = 2.
void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}
void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse has to be applied from the left.
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Kept until this transform or a parent changes: the parts of one object share their root's.
    const unsigned now = version();
    if (_worldAt != now) {
        // When only a parent moved, the local matrix is still valid and just the product below is
        // redone. Both stamps start at ~0u, which differs from the initial version 0, so the first
        // call fills the caches.
        if (_localAt != _version) {
            _local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
            _localAt = _version;
        }
        _world = _parent ? _parent->localToWorldMatrix() * _local : _local;
        _worldAt = now;
    }
    return _world;
}
Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().Inverse();
}

// Scale, then rotation, then translation, repeated for each parent outward; the inverse below
// undoes the outermost parent first.
Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 local = _localPosition + _localRotation * Vector3::Scale(_localScale, p);
    return _parent ? _parent->TransformPoint(local) : local;
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    return SafeDivide(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}
Vector3 Transform::TransformDirection(Vector3 d) const {
    return rotation() * d;
}
Vector3 Transform::InverseTransformDirection(Vector3 d) const {
    return Quaternion::Inverse(rotation()) * d;
}
Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 local = _localRotation * Vector3::Scale(_localScale, v);
    return _parent ? _parent->TransformVector(local) : local;
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
    LookAt(target.position(), worldUp);
}
void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // A target at this very position gives no direction, so the rotation is left as it is.
    if (dir.sqrMagnitude() > 0)
        SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the transform's own
    // axes.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(_localRotation * q);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    // The local delta is only rotated, not scaled: a delta of length 1 moves one world unit even
    // at scale 3.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // A cycle would make every walk up the parents endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Cannot parent {0} under its own child", _gameObject->name());
        return;
    }
    if (parent && parent->gameObject().destroyPending()) {
        Log::Warning("Cannot parent {0} under {1}: it is being destroyed", _gameObject->name(),
                     parent->gameObject().name());
        return;
    }
    // The world pose has to be read before the parent pointer changes, as it is computed through
    // the old parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        Scene* target = parent->gameObject().scene();
        // Detaching to no parent skips this, so the object then stays in its current scene.
        if (target != _gameObject->scene())
            detail::Internals().MoveToScene(*_gameObject, *target);
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // A world scale of 6 under a parent of scale 2 becomes a local 3.
        SetLocalScale(_parent ? SafeDivide(scale, _parent->lossyScale()) : scale);
    }
    // Needed when the local values are kept, since no setter ran although the world pose may
    // differ. The new number also exceeds those in the new chain, so the cached matrices here and
    // in the descendants expire.
    Touch();
    if (!_gameObject->isPrototype())
        detail::Internals().UpdateActive(*_gameObject);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return _children[static_cast<size_t>(index)];
}

// A transform without a parent reports 0, whatever its place among the scene's roots.
int Transform::GetSiblingIndex() const {
    if (!_parent)
        return 0;
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Returns the first match in child order and does not search deeper levels.
Transform* Transform::Find(std::string_view childName) const {
    for (auto* c : _children)
        if (c->gameObject().name() == childName)
            return c;
    return nullptr;
}

// The walk starts at this transform itself, so a transform counts as its own child.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other)
            return true;
    return false;
}

} // namespace engine

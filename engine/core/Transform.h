#pragma once
// Position, rotation and scale of a GameObject relative to its parent, plus the ordered list of children.
// World values are composed from the parents on demand.
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_gameObject; }

    Vector3 localPosition() const { return _localPosition; }
    Quaternion localRotation() const { return _localRotation; }
    Vector3 localScale() const { return _localScale; }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const;        // rotation only
    Vector3 InverseTransformDirection(Vector3 d) const; // rotation only
    Vector3 TransformVector(Vector3 v) const;           // rotation and scale

    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up());
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void Translate(Vector3 delta, bool worldSpace = false);

    Transform* parent() const { return _parent; }
    Transform& root();
    // Keeps the world pose when worldPositionStays (the default), else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    Transform* Find(std::string_view childName) const; // direct children by name
    bool IsChildOf(const Transform& other) const;

    // Bumped whenever this transform or a parent changes; systems compare it to notice outside moves.
    unsigned version() const;

private:
    friend class GameObject;
    friend class Engine;
    void Touch();
    // What a cached localToWorldMatrix() reads comes first, side by side: the parent, the versions and
    // the world matrix (a frame reads it for every drawn object, most of them unchanged).
    GameObject* _gameObject;
    Transform* _parent = nullptr;
    unsigned _version = 0;
    // Cached matrices: the local TRS as of _version `_localAt`, localToWorldMatrix() as of version()
    // `_worldAt`.
    mutable unsigned _localAt = ~0u, _worldAt = ~0u;
    mutable Matrix4x4 _world;
    mutable Matrix4x4 _local;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    std::vector<Transform*> _children;
};

} // namespace engine

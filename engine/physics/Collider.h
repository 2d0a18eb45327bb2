#pragma once
// Base of the collider shapes. A collider belongs to the nearest enabled Rigidbody on its object or above
// it (the body's compound shape); without one it is static. Triggers report overlaps and never push.
// Colliders enter the world when enabled and leave it when disabled or destroyed.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"

#include <memory>
#include <vector>

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderState;
class PhysicsWorld;
} // namespace physics_detail

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Offset of the shape in the object's local space.
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    // The nearest active rigid body on this object or a parent, or none.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape; empty (at the object's position) while not in a world.
    Bounds bounds() const;

    // The shape before the transform's scale, in local space around center().
    struct Shape {
        enum class Kind { Box, Sphere, Capsule, ConvexHull } kind = Kind::Box;
        Vector3 size;                                 // box edges
        float radius = 0;                             // sphere, capsule
        float height = 0;                             // capsule, end to end
        int direction = 1;                            // capsule axis: 0 x, 1 y, 2 z
        const std::vector<Vector3>* points = nullptr; // convex hull
    };
    virtual Shape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Setters call this so the world rebuilds the shape before its next step or query.
    void ShapeChanged();

private:
    friend class physics_detail::PhysicsWorld;
    std::unique_ptr<physics_detail::ColliderState> _state;
    bool _isTrigger = false;
    Vector3 _center;
};

} // namespace engine

/*
 * Turns a collider's description and scale into a Bullet shape, or into null when its size is too
 * small. BuildShape drops the sign of the scale, then picks a branch by kind; boxes, capsules and
 * hulls go through their own helpers, which expect a scale that is already positive. A null from
 * whichever branch ends in the one warning at the bottom, so callers must check the result.
 * ShapeVolume works on a finished shape.
 */
#include "engine/physics/internal/ShapeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletMath.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

constexpr float kMinExtent = 1e-4f; // below this a shape counts as flat
constexpr float kDefaultMargin = 0.04f;

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
float MaxOf(Vector3 v) {
    return std::max(v.x, std::max(v.y, v.z));
}

std::unique_ptr<btCollisionShape> Box(Vector3 halfExtents) {
    auto box = std::make_unique<btBoxShape>(ToBt(halfExtents));
    // Bullet keeps the margin inside the box; thin boxes need a thinner margin to stay boxes.
    float smallest = std::min(halfExtents.x, std::min(halfExtents.y, halfExtents.z));
    // With a smallest half extent of 0.02 the margin is 0.01; from 0.08 upwards it stays 0.04.
    box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
    return box;
}

// The direction indexes the scale, so it must be 0, 1 or 2 for x, y or z. With radius 0.5, height
// 2, direction 1 and scale (1, 2, 3), the radius becomes 1.5 and the height 4, which leaves a
// cylinder of 1. Bullet takes that middle part without the caps. A height below two radii is
// raised to them, giving a sphere.
std::unique_ptr<btCollisionShape> Capsule(const Collider::Shape& s, Vector3 scale) {
    int axis = s.direction;
    float axisScale = scale[axis];
    float radialScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float radius = s.radius * radialScale;
    float height = std::max(s.height * axisScale, 2.0f * radius);
    if (radius < kMinExtent)
        return nullptr;
    float cylinder = height - 2.0f * radius;
    if (axis == 0)
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2)
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

std::unique_ptr<btCollisionShape> Hull(const std::vector<Vector3>& points, Vector3 scale) {
    // Fewer than four points cannot enclose a volume.
    if (points.size() < 4)
        return nullptr;
    btConvexHullShape raw;
    raw.setMargin(0); // else the reduced hull's points stand out by Bullet's default margin
    for (auto p : points)
        raw.addPoint(ToBt(Vector3::Scale(p, scale)), false);
    // The points were added without updating the bounds, so they are computed once here.
    raw.recalcLocalAabb();
    btShapeHull reduced(&raw);
    reduced.buildHull(0);
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < reduced.numVertices(); ++i)
        hull->addPoint(reduced.getVertexPointer()[i], false);
    hull->recalcLocalAabb();
    btVector3 lo, hi;
    hull->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 extent = hi - lo;
    if (reduced.numVertices() < 4 || extent.minAxis() < 0 || extent[extent.minAxis()] < kMinExtent * 2)
        return nullptr;
    hull->setMargin(0.01f);
    return hull;
}

} // namespace

std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, Vector3 scale) {
    scale = Abs(scale);
    Collider::Shape s = collider.shape();
    std::unique_ptr<btCollisionShape> shape;
    switch (s.kind) {
    case Collider::Shape::Kind::Box: {
        Vector3 half = Vector3::Scale(s.size, scale) * 0.5f;
        if (half.x >= kMinExtent && half.y >= kMinExtent && half.z >= kMinExtent)
            shape = Box(half);
        break;
    }
    case Collider::Shape::Kind::Sphere:
        // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, 3)
        // gives 1.5.
        if (s.radius * MaxOf(scale) >= kMinExtent)
            shape = std::make_unique<btSphereShape>(s.radius * MaxOf(scale));
        break;
    case Collider::Shape::Kind::Capsule:
        shape = Capsule(s, scale);
        break;
    case Collider::Shape::Kind::ConvexHull:
        if (s.points)
            shape = Hull(*s.points, scale);
        break;
    }
    if (!shape)
        Log::Warning("Collider on {0} has no volume; it takes no part in physics",
                     collider.gameObject().name());
    return shape;
}

float ShapeVolume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 e = hi - lo;
    // The floor keeps the weight above zero: a box with half extents of 1e-4 has 8e-12 and counts
    // as 1e-9.
    return std::max(e.x() * e.y() * e.z(), 1e-9f);
}

} // namespace engine::physics_detail

#pragma once
// A sphere of `radius` around the collider's centre; scaled by the largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    // Must be finite and positive; anything else is logged and ignored.
    void SetRadius(float radius);
    Shape shape() const override;

private:
    float _radius = 0.5f;
};

} // namespace engine

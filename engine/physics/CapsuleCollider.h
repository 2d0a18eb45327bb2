#pragma once
// A capsule along a local axis: `height` end to end (caps included, never less than 2 × radius).
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius() const { return _radius; }
    float height() const { return _height; }
    int direction() const { return _direction; } // 0 x, 1 y, 2 z
    // Radius and height must be finite and positive, the direction 0..2; anything else is logged and ignored.
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(int direction);
    Shape shape() const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace engine

#pragma once
// A box of `size` (edge lengths, local units) around the collider's centre.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return _size; }
    // Every edge must be finite and positive; anything else is logged and ignored.
    void SetSize(Vector3 size);
    Shape shape() const override;

private:
    Vector3 _size = Vector3::one();
};

} // namespace engine

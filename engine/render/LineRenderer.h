#pragma once
// A strip of straight segments through its positions, drawn as a camera-facing band of constant width.
// Positions are world coordinates when useWorldSpace is set, else in this object's local space (they move
// with the object).
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

class LineRenderer : public Behaviour {
public:
    bool useWorldSpace = true;
    float width = 0.1f; // metres
    Color color = Color::white();

    int positionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count); // new positions start at the origin
    // Out-of-range indices are logged and ignored (read as zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

    // The positions in world space, as they are drawn.
    std::vector<Vector3> WorldPositions() const;

    // Keep the frame builder's list of LineRenderers.
    void OnEnable() final { _listed.Join(*this); }
    void OnDisable() final { _listed.Leave(); }

private:
    std::vector<Vector3> _positions;
    EnabledList<LineRenderer>::Entry _listed;
};

} // namespace engine

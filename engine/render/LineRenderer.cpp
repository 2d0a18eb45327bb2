/*
 * Keeps the points of a line and hands them out in world space; a bad index never reaches the
 * vector, as a write logs a warning and a read gives zero.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; shrinking drops points from the end and keeps the rest.
    _positions.resize(count > 0 ? count : 0);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer {0}: position index {1} out of range", name(), index);
        return;
    }
    _positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? _positions[index] : Vector3::zero();
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace)
        return _positions;
    std::vector<Vector3> world;
    world.reserve(_positions.size());
    Matrix4x4 toWorld = transform().localToWorldMatrix();
    for (auto& p : _positions)
        world.push_back(toWorld.MultiplyPoint(p));
    return world;
}

} // namespace engine

#pragma once
// One vertex with every attribute a cut carries over (positions in the mesh's space).
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color = Color::white();

    // Blends every attribute; the normal is renormalised.
    static MeshVertex Lerp(const MeshVertex& a, const MeshVertex& b, float t) {
        return {Vector3::LerpUnclamped(a.position, b.position, t),
                Vector3::LerpUnclamped(a.normal, b.normal, t).normalized(), a.uv + (b.uv - a.uv) * t,
                Color::Lerp(a.color, b.color, t)};
    }
};

} // namespace engine

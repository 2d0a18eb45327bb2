#pragma once
// Small value types shared by the physics components and queries.
namespace engine {

// How AddForce and AddTorque read their vector: a force (N, over the step), an acceleration (m/s², mass
// ignored), an impulse (N·s, at once) or a velocity change (m/s, at once, mass ignored).
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// How a body's transform moves between fixed steps: None shows each stepped pose as it lands; Interpolate
// blends from the previous step's pose toward the last one by the part of the step that has elapsed.
enum class RigidbodyInterpolation { None, Interpolate };

// Axes a rigid body may not move or turn along (world axes); flags combine with |.
enum RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

} // namespace engine

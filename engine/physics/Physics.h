#pragma once
// Queries and settings of the physics world of the active scene. Queries see the world as of the last
// step plus colliders added or changed since; call SyncTransforms first to include transforms moved since.
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace engine {

class Collider;

struct Physics {
    static constexpr float infinity = std::numeric_limits<float>::infinity();
    static constexpr int AllLayers = ~0;

    // Closest hit along the ray within maxDistance, on the layers of layerMask. A zero or non-finite
    // direction or origin answers no hit (with a log line for non-finite input).
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = infinity,
                        int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = infinity,
                        int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = infinity, int layerMask = AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, each once, in the order the world reports them.
    static std::vector<Collider*>
    OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The project-wide trigger rule for queries: false, so look and aim rays pass through trigger zones
    // (turret ranges, trampolines, mines) unless a call asks for them.
    static inline bool queriesHitTriggers = false;

    // (0, -9.81, 0) unless set; applies to every world.
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);

    // The layer collision matrix (layers 0..31), set once by the content; pairs already touching keep
    // their contact until they separate.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Pushes transforms moved since the last step into the world, for queries in the same frame.
    static void SyncTransforms();
};

} // namespace engine

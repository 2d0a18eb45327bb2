/*
 * Finds scene objects by name and reduces each to one point that can be counted or measured
 * against. The nearest-point query is built on the list query, so both apply the same filter.
 * Nothing is cached, and each call walks the loaded objects again.
 */
#include "engine/app/SceneQueries.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"

#include <limits>

namespace engine {

namespace {
Vector3 Centre(const GameObject& object) {
    auto colliders = object.GetComponentsInChildren<Collider>();
    if (colliders.empty())
        return object.transform().position();
    // Starts from a real collider, since starting from zero would pull the world origin into the
    // box.
    Vector3 low = colliders.front()->bounds().min(), high = colliders.front()->bounds().max();
    for (auto* collider : colliders) {
        const Bounds b = collider->bounds();
        low = Vector3::Min(low, b.min());
        high = Vector3::Max(high, b.max());
    }
    return (low + high) * 0.5f;
}
} // namespace

std::vector<Vector3> SceneQueries::CentresNamed(std::string_view name) {
    std::vector<Vector3> centres;
    const Scene* active = &SceneManager::GetActiveScene();
    // An object already marked for destruction is skipped even while it is still listed.
    for (auto* object : detail::LoadedObjects(false))
        if (object->scene() == active && object->name() == name && !object->destroyPending())
            centres.push_back(Centre(*object));
    return centres;
}

std::optional<Vector3> SceneQueries::NearestCentre(std::string_view name, Vector3 point) {
    std::optional<Vector3> nearest;
    float best = std::numeric_limits<float>::max();
    // The strict comparison keeps the first of two equally near centres.
    for (const Vector3& centre : CentresNamed(name))
        if (const float distance = Vector3::Distance(centre, point); distance < best) {
            best = distance;
            nearest = centre;
        }
    return nearest;
}

} // namespace engine

/*
 * Collects the object and its active descendants into a list, then sets the layer on each.
 */
#include "game/sandbox/SceneObjectExtensions.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace {
void CollectActive(engine::Transform& parent, std::vector<engine::Transform*>& found) {
    for (auto* child : parent.children()) {
        // Skipping the child also skips the recursion, so its whole branch is left out.
        if (!child->gameObject().activeInHierarchy())
            continue;
        found.push_back(child);
        CollectActive(*child, found);
    }
}
} // namespace

void SceneObjectExtensions::SetLayerToAll(engine::GameObject& sceneObject, int layer) {
    // The object itself goes in without a test, so it changes layer even when inactive.
    std::vector<engine::Transform*> hierarchy{&sceneObject.transform()};
    CollectActive(sceneObject.transform(), hierarchy);
    for (auto* t : hierarchy)
        t->gameObject().SetLayer(layer);
}

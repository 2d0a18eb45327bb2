/*
 * Creates, matches, destroys and preserves objects by passing requests to the engine's internals.
 * Copying an existing object never clones it: the template behind its root is built again, and the
 * counterpart is found first by child-index path, then by component type and position. Both
 * lookups rely on the new hierarchy having the same order of children and components as the
 * source's.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/internal/EngineAccess.h"

#include <typeinfo>

namespace engine {

GameObject* Instantiate(const Template& source, Transform* parent) {
    return detail::Internals().Instantiate(source, nullptr, parent);
}

GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
    Pose pose{position, rotation};
    return detail::Internals().Instantiate(source, &pose, parent);
}

namespace {
// Child indices from the root down to `object`.
std::vector<int> PathFromRoot(const GameObject& object) {
    std::vector<int> path;
    // The walk meets the deepest index first, so each goes in at the front: child 1 of the root's
    // child 0 gives {0, 1}. The root itself gives an empty path, which Follow resolves to the new
    // root.
    for (const Transform* t = &object.transform(); t->parent(); t = t->parent())
        path.insert(path.begin(), t->GetSiblingIndex());
    return path;
}

GameObject* Follow(GameObject& root, const std::vector<int>& path) {
    Transform* t = &root.transform();
    for (int index : path) {
        t = t->GetChild(index);
        if (!t)
            return nullptr;
    }
    return &t->gameObject();
}
} // namespace

GameObject* InstantiateObject(const GameObject& source, std::optional<Pose> pose, Transform* parent) {
    // The template is read from the root because source may be a descendant; nothing is modified
    // through the cast.
    const GameObject& root = const_cast<GameObject&>(source).transform().root().gameObject();
    const Template* tmpl = root.sourceTemplate();
    if (!tmpl) {
        Log::Error("Cannot instantiate {0}: it was not made from a template", source.name());
        return nullptr;
    }
    // The copy's reactions wait until it stands at its pose, so Awake and OnEnable see where it is.
    auto e = detail::Internals();
    const size_t mark = e.activationMark();
    // A call nested in another build finds the depth above 0 afterwards and skips the flush.
    ++e.buildDepth();
    GameObject* copy = e.Instantiate(*tmpl, nullptr, parent);
    GameObject* match = Follow(*copy, PathFromRoot(source));
    if (match && pose)
        match->transform().SetPositionAndRotation(pose->position, pose->rotation);
    --e.buildDepth();
    if (e.buildDepth() == 0)
        e.FlushActivations(mark);
    if (!match) {
        Log::Error("Template {0} no longer has the object {1}", tmpl->name(), source.name());
        // The caller still receives the new root, without the requested pose.
        return copy;
    }
    return match;
}

Component* MatchingComponent(const Component& source, GameObject& copy) {
    // The k-th component of the same dynamic type on the matching object.
    int k = 0;
    for (auto& c : source.gameObject().components()) {
        const Component& component = *c;
        if (&component == &source)
            break;
        // Exact dynamic types are compared, so a derived component doesn't count as its base.
        if (typeid(component) == typeid(source))
            ++k;
    }
    for (auto& c : copy.components()) {
        const Component& component = *c;
        // The decrement runs only on a type match. With k = 1 the first match lowers it to 0 and
        // the second is returned.
        if (typeid(component) == typeid(source) && k-- == 0)
            return c.get();
    }
    return nullptr;
}

void Destroy(GameObject* object, float delay) {
    if (object && !object->isPrototype())
        detail::Internals().ScheduleDestroy(object, nullptr, delay);
}

void Destroy(Component* component, float delay) {
    if (component && !component->gameObject().isPrototype())
        detail::Internals().ScheduleDestroy(nullptr, component, delay);
}

void DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    auto e = detail::Internals();
    // Skipped when the root already survives, so repeated calls change nothing.
    if (root.scene() != &e.survivors())
        e.MoveToScene(root, e.survivors());
}

std::vector<GameObject*> detail::LoadedObjects(bool includeInactive) {
    return detail::Internals().LoadedObjects(includeInactive);
}

} // namespace engine

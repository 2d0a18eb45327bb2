#pragma once
// Creating, destroying and finding objects in the running Engine.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

#include <optional>
#include <vector>

namespace engine {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Runs the template's builder on a new root object (or a child of `parent`); its creation and enable
// reactions run before this returns. Without a pose the template's own pose is kept.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// The same for a component that stands for its template (a prototype's component, or a component of an
// instantiated object): returns the matching component of the new object.
GameObject* InstantiateObject(const GameObject& source, std::optional<Pose> pose, Transform* parent);
Component* MatchingComponent(const Component& source, GameObject& copy);
template <class T> T* Instantiate(const T* source, Transform* parent = nullptr) {
    if (!source)
        return nullptr;
    GameObject* copy = InstantiateObject(source->gameObject(), std::nullopt, parent);
    return copy ? dynamic_cast<T*>(MatchingComponent(*source, *copy)) : nullptr;
}
template <class T>
T* Instantiate(const T* source, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    if (!source)
        return nullptr;
    GameObject* copy = InstantiateObject(source->gameObject(), Pose{position, rotation}, parent);
    return copy ? dynamic_cast<T*>(MatchingComponent(*source, *copy)) : nullptr;
}

// Removal happens at the end of the frame (or after `delay` scaled seconds); children go with their parent.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
inline void Destroy(GameObject& object, float delay = 0) {
    Destroy(&object, delay);
}

// Moves a root object (or the root of the given object) into the survivors' scene.
void DontDestroyOnLoad(GameObject& object);

// Search the loaded scenes, survivors included, in scene then creation order.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

namespace detail {
std::vector<GameObject*> LoadedObjects(bool includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (auto* go : detail::LoadedObjects(includeInactive))
        for (auto* c : go->GetComponents<T>())
            found.push_back(c);
    return found;
}

} // namespace engine

/*
 * Creates scene objects, hands each to its scene's list, and attaches components to them. Create,
 * SetActive and Attach pass changes of state on to the engine internals, except on prototypes,
 * which only record them. Attach wakes a component itself when its object is already active and no
 * build is in progress.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/internal/EngineAccess.h"

namespace engine {

Scene& PrototypeScene(); // Template.cpp

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {}

GameObject::~GameObject() {
    // The token is shared, so an Event listener still holding it can see that this object is gone.
    _token->alive = false;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    if (parent && parent->gameObject()._destroyPending) {
        // Its parent is being released right now; a child under it would be left pointing at freed memory.
        Log::Warning("{0} is made as a root: its parent {1} is being destroyed", name,
                     parent->gameObject()._name);
        parent = nullptr;
    }
    Scene* scene = nullptr;
    if (parent) {
        scene = parent->gameObject().scene();
    } else {
        auto e = detail::Internals();
        scene = e.buildingScene() ? e.buildingScene() : &e.activeScene();
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& go = *owned;
    scene->_objects.push_back(std::move(owned));
    if (parent) {
        // Must come before the check below, so that a child made under a prototype is not
        // activated.
        go._prototype = parent->gameObject()._prototype;
        go._transform._parent = parent;
        parent->_children.push_back(&go._transform);
    }
    if (!go._prototype)
        detail::Internals().UpdateActive(go);
    return go;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer {0} is outside 0..31; {1} keeps layer {2}", layer, _name, _layer);
        return;
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    if (!_prototype)
        detail::Internals().UpdateActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    // Compared before the bits are merged: an object holding binary 01 raises the version when 11
    // arrives, but not for another 01.
    if ((component->_contactReactions & ~_contactReactions) && !_prototype)
        ++_listenersVersion;
    _contactReactions |= component->_contactReactions;
    // Stays valid if Awake adds components and the vector reallocates, because the vector holds
    // pointers.
    Component& c = *component;
    _components.push_back(std::move(component));
    if (_prototype)
        return;
    auto e = detail::Internals();
    e.RegisterComponent(c);
    if (_activeInHierarchy) {
        // During a build the object is queued, so Awake does not run from inside AddComponent.
        if (e.buildDepth() > 0) {
            e.QueueActivation(*this);
        } else {
            c._awoken = true;
            c.Awake();
            e.RefreshEnabled(c);
        }
    }
}

GameObject* GameObject::Find(std::string_view name) {
    for (auto* go : detail::Internals().LoadedObjects(false))
        if (go->_name == name)
            return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto* go : detail::Internals().LoadedObjects(false))
        if (go->_tag == tag)
            return go;
    return nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    // An object waiting for destruction is still owned by the scene, so it has to be filtered out
    // here.
    for (auto& go : _objects)
        if (!go->transform().parent() && !go->destroyPending())
            roots.push_back(go.get());
    return roots;
}

} // namespace engine

#pragma once
// A scene object: name, tag, layer, active flag, a Transform and an ordered list of components.
// Objects are owned by their scene (or by their template, for template prototypes) and released only by
// Destroy, at the end of the frame.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class Template;

class GameObject {
public:
    // Creates an object in the scene of `parent`, else in the scene being built or loaded, else the
    // active scene. The object starts active; its reactions run at once unless a build is in progress.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer); // 0..31; others are logged and ignored

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene* scene() const { return _scene; }
    const LifeTokenPtr& lifeToken() const { return _token; }
    // The template this object was instantiated from (roots only), or the prototype's own template.
    const Template* sourceTemplate() const { return _sourceTemplate; }
    bool isPrototype() const { return _prototype; }
    bool destroyPending() const { return _destroyPending; }

    // A component type may name a `RequiredComponent` type; adding it adds one of those first when the object
    // has none, so the component can rely on it from its creation on.
    template <class T, class... A> T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (requires { typename T::RequiredComponent; }) {
            if (!GetComponent<typename T::RequiredComponent>())
                AddComponent<typename T::RequiredComponent>();
        }
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        owned->_contactReactions = ContactReactionsOf<T>();
        owned->_frameReactions = FrameReactionsOf<T>();
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T> T* GetComponent() const {
        for (auto& c : _components)
            if (auto* cast = dynamic_cast<T*>(c.get()); cast && !c->_destroyPending)
                return cast;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : _components)
            if (auto* cast = dynamic_cast<T*>(c.get()); cast && !c->_destroyPending)
                found.push_back(cast);
        return found;
    }
    // This object first, then its descendants depth first; inactive descendants are skipped unless asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* own = GetComponent<T>())
            return own;
        for (auto* child : _transform.children()) {
            auto& go = child->gameObject();
            if (!includeInactive && !go.activeSelf())
                continue;
            if (auto* found = go.GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent())
            if (auto* found = t->gameObject().GetComponent<T>())
                return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // Contact reactions (ContactReaction bits) that some component ever added here overrides; the bits stay
    // when the component goes, which only costs a few reports that reach nobody.
    unsigned contactReactions() const { return _contactReactions; }
    // Counts the times some object's contactReactions() grew, so the physics room notices new listeners.
    static unsigned contactListenersVersion() { return _listenersVersion; }

    // First active object with this exact name in the loaded scenes.
    static GameObject* Find(std::string_view name);
    // First object with this tag in the loaded scenes.
    static GameObject* FindWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Scene;
    friend class Template;
    friend class Transform;
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        for (auto* c : GetComponents<T>())
            found.push_back(c);
        for (auto* child : _transform.children())
            if (includeInactive || child->gameObject().activeSelf())
                child->gameObject().CollectInChildren(found, includeInactive);
    }

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    unsigned _contactReactions = 0;
    static inline unsigned _listenersVersion = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _prototype = false;
    bool _destroyPending = false;
    Scene* _scene = nullptr;
    const Template* _sourceTemplate = nullptr;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    LifeTokenPtr _token = std::make_shared<LifeToken>();
};

template <class T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

} // namespace engine

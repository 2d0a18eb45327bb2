#pragma once
// Components attach behaviour to a GameObject. The engine calls the lifecycle reactions below in this
// order: Awake (once, when the object first becomes active), OnEnable, Start (once, before the first frame
// update), then FixedUpdate per physics step, Update and LateUpdate per frame, contact reactions after each
// physics step, OnDisable when deactivated (also before destruction) and OnDestroy.
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;

// Contact reactions a component may override, as bits; the physics room skips reports nobody overrides.
enum ContactReaction : unsigned {
    TriggerEnterReaction = 1u << 0,
    TriggerStayReaction = 1u << 1,
    TriggerExitReaction = 1u << 2,
    CollisionEnterReaction = 1u << 3,
    CollisionStayReaction = 1u << 4,
    CollisionExitReaction = 1u << 5,
    AllContactReactions = (1u << 6) - 1,
};

// Frame reactions a component may override, as bits; the engine calls each only on the components that
// override it.
enum FrameReaction : unsigned {
    FixedUpdateReaction = 1u << 0,
    UpdateReaction = 1u << 1,
    LateUpdateReaction = 1u << 2,
    AllFrameReactions = (1u << 3) - 1,
};

// Identifies a started routine so its owner can stop it.
struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component {
public:
    Component() = default;
    virtual ~Component() { _token->alive = false; }
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;
    const LifeTokenPtr& lifeToken() const { return _token; }

    // Behaviours answer their enabled flag; other components are always enabled.
    virtual bool enabled() const { return true; }
    // True while OnEnable has run and OnDisable has not: active in hierarchy and enabled.
    bool isActiveAndEnabled() const { return _enabledNow; }
    bool started() const { return _started; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Routines run on the main loop; the first step runs inside StartRoutine. They stop when this component
    // is destroyed or its object is deactivated; an inactive object starts none (logged).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls by name in scaled game time. They survive disabling and die with the component.
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;
    void CancelInvoke(std::string_view name);
    void CancelInvoke();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* _gameObject = nullptr;
    unsigned _contactReactions = AllContactReactions; // set from the type by AddComponent
    unsigned _frameReactions = AllFrameReactions;     // likewise
    LifeTokenPtr _token = std::make_shared<LifeToken>();
    bool _awoken = false;
    bool _enabledNow = false;
    bool _started = false;
    bool _destroyPending = false;
};

// The contact reactions that T (or a class between Component and T) declares. A declaration that cannot be
// read from here (private, overloaded) counts as an override.
template <class T> constexpr unsigned ContactReactionsOf() {
    using Trigger = void (Component::*)(Collider&);
    using Contact = void (Component::*)(const Collision&);
    unsigned mask = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), Trigger>; })
        mask |= TriggerEnterReaction;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay), Trigger>; })
        mask |= TriggerStayReaction;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit), Trigger>; })
        mask |= TriggerExitReaction;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionEnter), Contact>; })
        mask |= CollisionEnterReaction;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionStay), Contact>; })
        mask |= CollisionStayReaction;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionExit), Contact>; })
        mask |= CollisionExitReaction;
    return mask;
}

// The frame reactions that T (or a class between Component and T) declares, read the same way.
template <class T> constexpr unsigned FrameReactionsOf() {
    using Reaction = void (Component::*)();
    unsigned mask = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Reaction>; })
        mask |= FixedUpdateReaction;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Reaction>; })
        mask |= UpdateReaction;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Reaction>; })
        mask |= LateUpdateReaction;
    return mask;
}

} // namespace engine

// The component's lookups are defined with GameObject; every user of Component gets them.
#include "engine/core/GameObject.h"

/*
 * Turns each public call into a getter and setter pair, builds a value or shake core from it, and
 * passes it through Start, which fills in duration, target and token and hands the core to the
 * TweenSystem. The target's value is not read here but when the system first advances the tween
 * past its delay, so settings chained onto the returned handle still take effect. Killing and
 * querying go by the target's address and look the system up without creating one.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/ShakeTween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/anim/ValueTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {
namespace {

// What ties a tween to its owner. Left at its defaults it means untargeted: no kill or query by
// target finds the tween, and no life check ends it.
struct Binding {
    // Serves as a key that is compared by address, so it must be the same pointer that Kill and
    // IsTweening later pass in.
    const void* target = nullptr;
    LifeTokenPtr token;
};

// Transform tweens are keyed by the transform and live as long as its object.
Binding Bind(Transform& transform) {
    // The key is the transform but the token is its game object's, so destroying the object ends
    // the tween before the captured transform pointer is used again.
    return {&transform, transform.gameObject().lifeToken()};
}

Tween Start(std::shared_ptr<detail::TweenCore> core, float seconds, Binding binding) {
    TweenSystem* system = TweenSystem::Current();
    if (!system) {
        Log::Warning("Tween started with no running engine; ignored");
        return {};
    }
    // Zero, negative, NaN and infinite durations all become 0, which makes the tween jump to its
    // end on the first advance after its delay.
    core->duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    core->target = binding.target;
    core->token = std::move(binding.token);
    // The system takes its own shared reference here and the handle gets the other, so the tween
    // runs on when the caller drops the handle.
    system->Add(core);
    return Tween(std::move(core));
}

// T is deduced from the std::function arguments, so callers must pass real std::function objects;
// a bare lambda would not match.
template <class T>
Tween StartValue(std::function<T()> getter, std::function<void(T)> setter, T to, float seconds,
                 Binding binding) {
    // Calling an empty std::function throws, and that would happen only frames later inside the
    // system's update, so it is caught at the start.
    if (!getter || !setter) {
        Log::Warning("Tween started without a getter or setter; ignored");
        return {};
    }
    auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), to);
    return Start(std::move(core), seconds, std::move(binding));
}

Tween StartShake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 const detail::ShakeSettings& settings, Binding binding) {
    // Needed before Start looks it up again, because building the path draws from the system's
    // generator.
    TweenSystem* system = TweenSystem::Current();
    if (!system || !getter || !setter) {
        Log::Warning("Shake started without a running engine, getter or setter; ignored");
        return {};
    }
    auto core = std::make_shared<detail::ShakeTween>(std::move(getter), std::move(setter), settings,
                                                     system->random());
    // The raw seconds are fine here: the constructor and Start each turn a negative or non-finite
    // value into 0, so the path and the duration agree.
    return Start(std::move(core), settings.seconds, std::move(binding));
}

// Kill and IsTweening never add a system: without one there is nothing to find (and a component's
// OnDestroy may ask while the engine shuts down).
TweenSystem* Existing() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->GetSystem<TweenSystem>() : nullptr;
}

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);

// Captures the transform's address, not its value. Each call therefore reads the current state,
// and the tween's token has to guard the pointer's lifetime.
std::function<Vector3()> Get(Transform& transform, Getter get) {
    return [t = &transform, get] {
        return (t->*get)();
    };
}
std::function<void(Vector3)> Set(Transform& transform, Setter set) {
    return [t = &transform, set](Vector3 v) {
        (t->*set)(v);
    };
}

} // namespace

Tween Tweens::Scale(Transform& transform, float to, float seconds) {
    return Scale(transform, Vector3{to, to, to}, seconds);
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float seconds) {
    return StartValue(Get(transform, &Transform::localScale), Set(transform, &Transform::SetLocalScale), to,
                      seconds, Bind(transform));
}

Tween Tweens::LocalMove(Transform& transform, Vector3 to, float seconds) {
    return StartValue(Get(transform, &Transform::localPosition), Set(transform, &Transform::SetLocalPosition),
                      to, seconds, Bind(transform));
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds) {
    // The empty binding leaves whatever the two functions capture unwatched until the caller adds
    // SetTarget.
    return StartValue(std::move(getter), std::move(setter), to, seconds, {});
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                 float seconds) {
    return StartValue(std::move(getter), std::move(setter), to, seconds, {});
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                 float seconds) {
    return StartValue(std::move(getter), std::move(setter), to, seconds, {});
}

Tween Tweens::ShakeScale(Transform& transform, float seconds, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    // The braces fill ShakeSettings by position, so reordering its fields would silently change
    // what these arguments mean.
    return StartShake(Get(transform, &Transform::localScale), Set(transform, &Transform::SetLocalScale),
                      {seconds, strength, vibrato, randomness, fadeOut}, Bind(transform));
}

Tween Tweens::ShakePosition(Transform& transform, float seconds, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    return StartShake(Get(transform, &Transform::localPosition), Set(transform, &Transform::SetLocalPosition),
                      {seconds, strength, vibrato, randomness, fadeOut}, Bind(transform));
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float seconds,
                    float strength, int vibrato, float randomness, bool fadeOut) {
    return StartShake(std::move(getter), std::move(setter), {seconds, strength, vibrato, randomness, fadeOut},
                      {});
}

int Tweens::Kill(const Transform& target, bool complete) {
    TweenSystem* system = Existing();
    // Uses the address that Bind stored. Without a system no tween can exist, hence 0.
    return system ? system->Kill(&target, complete) : 0;
}

int Tweens::Kill(const GameObject& target, bool complete) {
    // Tweens are keyed by the transform, so the game object's own address would match nothing.
    return Kill(target.transform(), complete);
}

int Tweens::Kill(const Component& target, bool complete) {
    TweenSystem* system = Existing();
    // Finds only tweens whose stored target is this component's address, as SetTarget records it.
    return system ? system->Kill(&target, complete) : 0;
}

bool Tweens::IsTweening(const Transform& target) {
    TweenSystem* system = Existing();
    return system && system->IsTweening(&target);
}

bool Tweens::IsTweening(const GameObject& target) {
    return IsTweening(target.transform());
}

bool Tweens::IsTweening(const Component& target) {
    TweenSystem* system = Existing();
    return system && system->IsTweening(&target);
}

} // namespace engine

#pragma once
// A handle to a running tween. Handles are cheap to copy; an empty or finished one ignores every call.
// Setters return the handle so calls chain: Tweens::Scale(t, 0, 0.25f).SetEase(Ease::OutElastic).
#include "engine/anim/Easing.h"

#include <functional>
#include <memory>

namespace engine {

class Component;
namespace detail {
class TweenCore;
}

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    Tween SetEase(Ease ease) const;
    // Seconds to wait before starting; the start value is read when the wait is over.
    Tween SetDelay(float seconds) const;
    // Runs on unscaled time, so it moves on while the time scale is 0.
    Tween SetUnscaled(bool unscaled = true) const;
    // Called once when the tween reaches its end (or is killed with completion), never when killed without.
    Tween OnComplete(std::function<void()> callback) const;
    // Binds an untargeted tween (Tweens::To) to a component: Kill/IsTweening find it by that component,
    // and it ends silently once the component is destroyed.
    Tween SetTarget(const Component& target) const;

    // Stops where it is, or (complete) jumps to the end and calls the completion callback.
    void Kill(bool complete = false) const;
    // True until it completes or is killed (or its target is destroyed).
    bool isActive() const;

private:
    std::shared_ptr<detail::TweenCore> _core;
};

} // namespace engine

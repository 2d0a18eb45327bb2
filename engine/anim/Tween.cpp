/*
 * Passes each call on a handle to the tween state it shares with its copies, so a setting made
 * through one copy holds for all of them. A handle without state skips the write and still returns
 * itself, which keeps chains valid.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenCore.h"
#include "engine/core/Component.h"

#include <cmath>

namespace engine {

Tween Tween::SetEase(Ease ease) const {
    if (_core)
        _core->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // An infinite delay would never run out, so it becomes 0, as NaN and negative ones do.
    if (_core)
        _core->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (_core)
        _core->unscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_core)
        _core->onComplete = std::move(callback);
    return *this;
}

Tween Tween::SetTarget(const Component& target) const {
    if (_core) {
        _core->target = &target;
        // Replaces any earlier token, so identity and life check always belong to the same
        // component.
        _core->token = target.lifeToken();
    }
    return *this;
}

void Tween::Kill(bool complete) const {
    if (_core)
        _core->Kill(complete);
}

bool Tween::isActive() const {
    return _core && _core->alive();
}

} // namespace engine

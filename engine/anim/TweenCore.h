#pragma once
// The state of one running tween, shared by its Tween handles and the TweenSystem that drives it.
// Subclasses say how progress reaches the target (a value between two ends, a shake path).
#include "engine/anim/Easing.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Identity used by Tweens::Kill / IsTweening; null for an untargeted tween.
    const void* target = nullptr;
    // Life of the target's object; once it reads dead the tween ends without touching it. Null: no check.
    LifeTokenPtr token;
    float duration = 0; // seconds after the delay
    float delay = 0;
    Ease ease = Easing::defaultEase;
    bool unscaled = false;
    std::function<void()> onComplete;

    bool finished() const { return _finished; }
    bool alive() const { return !_finished && (!token || token->alive); }

    // Moves the tween on by `seconds`; completes it (and calls onComplete) when its time is up.
    void Advance(double seconds);
    // Stops it where it is, or first jumps to the end and calls onComplete.
    void Kill(bool complete);

protected:
    // Reads the start value; runs once, when the delay is over.
    virtual void Begin() = 0;
    // Sets the target for eased progress (may leave [0, 1] for overshooting curves).
    virtual void Apply(float eased) = 0;
    // Sets the exact end value.
    virtual void Finish() = 0;

private:
    void Complete();
    double _elapsed = 0;
    bool _started = false;
    bool _finished = false;
};

} // namespace engine::detail

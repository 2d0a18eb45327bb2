#include "engine/anim/TweenCore.h"

namespace engine::detail {

// Float sums of frame times fall a hair short of the duration; treat that as the end.
constexpr double kEndSlack = 1e-5;

void TweenCore::Advance(double seconds) {
    if (_finished)
        return;
    if (token && !token->alive) {
        _finished = true;
        return;
    }
    _elapsed += seconds;
    if (_elapsed + kEndSlack < delay)
        return;
    if (!_started) {
        _started = true;
        Begin();
    }
    double run = _elapsed - delay;
    if (duration <= 0 || run + kEndSlack >= duration) {
        Complete();
        return;
    }
    Apply(Easing::Evaluate(ease, static_cast<float>(run / duration)));
}

void TweenCore::Kill(bool complete) {
    if (_finished)
        return;
    if (!complete || (token && !token->alive)) {
        _finished = true;
        return;
    }
    if (!_started) {
        _started = true;
        Begin();
    }
    Complete();
}

void TweenCore::Complete() {
    Finish();
    _finished = true;
    // Moved out first: the callback may start new tweens or drop the last handle to this one.
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback)
        callback();
}

} // namespace engine::detail

#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void ClipPlayback::Start(std::shared_ptr<const AnimationClip> clip, GameObject& root, bool loop) {
    ++_generation;
    _clip = std::move(clip);
    _time = 0;
    _loop = loop;
    _playing = _clip != nullptr;
    _fresh = true;
    if (_clip)
        _clip->Sample(root, 0);
}

void ClipPlayback::Stop() {
    ++_generation;
    _playing = false;
    _time = 0;
}

void ClipPlayback::Advance(float seconds, GameObject& root,
                           const std::function<void(const std::string&)>& onEvent) {
    if (!_playing || !_clip || !std::isfinite(seconds) || seconds < 0)
        return;
    const float length = _clip->length();
    float from = _time;
    bool inclusive = _fresh;
    _fresh = false;
    float to = _time + seconds;
    if (!_loop || length <= 0) {
        // A one-shot clip (or an empty looping one) holds its last pose and stops at its end.
        bool ends = to >= length;
        _time = std::min(to, length);
        _clip->Sample(root, _time);
        if (ends && !_loop)
            _playing = false;
        Fire(from, _time, inclusive, onEvent);
        return;
    }
    // Looping: each pass over the end fires that pass's events, then the clip starts over.
    for (int passes = 0; to >= length; ++passes) {
        if (passes == 100) {
            // A frame far longer than the clip: skip whole passes rather than firing each one.
            to = std::fmod(to, length);
            break;
        }
        if (!Fire(from, length, inclusive, onEvent))
            return;
        to -= length;
        from = 0;
        inclusive = true;
    }
    _time = to;
    _clip->Sample(root, _time);
    Fire(from, _time, inclusive, onEvent);
}

bool ClipPlayback::Fire(float from, float to, bool inclusive,
                        const std::function<void(const std::string&)>& onEvent) {
    std::vector<const AnimationClip::Event*> due;
    for (const auto& e : _clip->events()) {
        float at = _clip->EventTime(e);
        if ((inclusive ? at >= from : at > from) && at <= to)
            due.push_back(&e);
    }
    std::stable_sort(due.begin(), due.end(),
                     [this](auto* a, auto* b) { return _clip->EventTime(*a) < _clip->EventTime(*b); });
    const unsigned generation = _generation;
    // The clip stays alive through the calls even if a receiver starts another one.
    auto keep = _clip;
    for (auto* e : due) {
        onEvent(e->method);
        if (_generation != generation)
            return false;
    }
    return true;
}

} // namespace engine

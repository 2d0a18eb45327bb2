#pragma once
// Playback of one clip on an object: the time, sampling each step, and the events passed on the way.
// Shared by AnimationPlayer and ClipPlayer.
#include "engine/anim/AnimationClip.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class ClipPlayback {
public:
    // Starts from time 0 and writes the first pose at once.
    void Start(std::shared_ptr<const AnimationClip> clip, GameObject& root, bool loop);
    // Stops and rewinds; the pose stays where it is.
    void Stop();
    // Moves on by `seconds`, writes the pose and calls `onEvent` for each event passed, in time order.
    // An event that starts or stops playback ends this step's events.
    void Advance(float seconds, GameObject& root, const std::function<void(const std::string&)>& onEvent);

    bool playing() const { return _playing; }
    float time() const { return _time; }
    const AnimationClip* clip() const { return _clip.get(); }

private:
    // Events with from < time <= to (from <= time on a fresh start); false when playback was restarted.
    bool Fire(float from, float to, bool inclusive, const std::function<void(const std::string&)>& onEvent);
    std::shared_ptr<const AnimationClip> _clip;
    float _time = 0;
    bool _loop = false;
    bool _playing = false;
    bool _fresh = false; // no step since Start: events at time 0 are still due
    unsigned _generation = 0;
};

} // namespace engine

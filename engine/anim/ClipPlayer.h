#pragma once
// A simple clip player: one clip, Play from the start, Stop, isPlaying. Loops when `looping` is set or
// the clip itself loops. With playAutomatically the clip starts before the first frame (Start) unless already
// played.
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {

class ClipPlayer : public Behaviour {
public:
    void SetClip(AnimationClip clip) { _clip = std::make_shared<AnimationClip>(std::move(clip)); }
    const AnimationClip* clip() const { return _clip.get(); }

    // Restarts the clip from its beginning, also while it plays. Without a clip nothing happens.
    void Play();
    // Stops and rewinds; the pose stays where the clip left it.
    void Stop();
    bool isPlaying() const { return _playback.playing(); }
    float time() const { return _playback.time(); }
    void RegisterMethod(std::string method, std::function<void()> call, const Component* owner = nullptr) {
        _events.Register(std::move(method), std::move(call), owner);
    }

    bool looping = false;
    bool playAutomatically = true;
    bool unscaledTime = false;

    void Start() override;
    void Update() override;

private:
    std::shared_ptr<AnimationClip> _clip;
    ClipPlayback _playback;
    AnimationEvents _events;
};

} // namespace engine

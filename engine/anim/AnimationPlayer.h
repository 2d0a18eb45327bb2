#pragma once
// A state player: named states, each playing one clip on this object and the objects below it.
// Play(name) starts a state from its beginning (CrossFade eases into it); clip events call the methods
// registered by name, e.g. an "OnAnimEnd" event at the end of a transition clip. The default state (the first
// added unless set) is entered at Start when no state was played before. Runs on scaled time unless
// `unscaledTime` is set.
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Behaviour.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationPlayer : public Behaviour {
public:
    void AddState(std::string name, AnimationClip clip);
    bool HasState(std::string_view name) const;
    // Starts the state from time 0, also when it is the current state; an unknown name is logged and
    // changes nothing.
    void Play(std::string_view state);
    // Starts the state with the tracks it shares with the current one (same object and property) easing
    // over `seconds` from the pose shown now, so a walk flows into a run; nothing when that state is
    // already the current one.
    void CrossFade(std::string_view state, float seconds);
    // The method a clip event of that name calls; `owner` (optional) ends the registration with it.
    void RegisterMethod(std::string method, std::function<void()> call, const Component* owner = nullptr);
    // Puts an event at the end of the state's clip and registers the method it calls.
    void AddClipEndEvent(std::string_view state, std::string method, std::function<void()> call,
                         const Component* owner = nullptr);

    const std::string& currentState() const { return _current; }
    // True while the current state's clip runs (looping clips run until another state is played).
    bool isPlaying() const { return _playback.playing(); }
    float stateTime() const { return _playback.time(); }

    std::string defaultState; // empty: the first state added
    bool unscaledTime = false;

    void Start() override;
    void Update() override;

private:
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> _states;
    std::string _current;
    ClipPlayback _playback;
    AnimationEvents _events;
    struct Fade {
        std::vector<std::optional<Vector3>> from; // per track of the current clip
        float duration = 0, elapsed = 0;
        bool active() const { return elapsed < duration; }
        float weight() const;
    } _fade;
    bool _entered = false;
};

} // namespace engine

#include "engine/anim/AnimationPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationPlayer::AddState(std::string name, AnimationClip clip) {
    if (defaultState.empty())
        defaultState = name;
    _states[std::move(name)] = std::make_shared<AnimationClip>(std::move(clip));
}

bool AnimationPlayer::HasState(std::string_view name) const {
    return _states.find(name) != _states.end();
}

void AnimationPlayer::Play(std::string_view state) {
    auto found = _states.find(state);
    if (found == _states.end()) {
        Log::Warning("Animation state '{}' not found on '{}'", state, name());
        return;
    }
    _entered = true;
    _current = found->first;
    if (auto missing = found->second->MissingPath(gameObject()); !missing.empty())
        Log::Warning("Animation state '{}' on '{}' animates missing object '{}'", state, name(), missing);
    _playback.Start(found->second, gameObject(), found->second->loop);
}

void AnimationPlayer::RegisterMethod(std::string method, std::function<void()> call, const Component* owner) {
    _events.Register(std::move(method), std::move(call), owner);
}

void AnimationPlayer::AddClipEndEvent(std::string_view state, std::string method, std::function<void()> call,
                                      const Component* owner) {
    auto found = _states.find(state);
    if (found == _states.end()) {
        Log::Warning("Animation state '{}' not found on '{}'", state, name());
        return;
    }
    found->second->AddEndEvent(method);
    _events.Register(std::move(method), std::move(call), owner);
}

void AnimationPlayer::Start() {
    if (!_entered && HasState(defaultState))
        Play(defaultState);
}

void AnimationPlayer::Update() {
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    _playback.Advance(dt, gameObject(), [this](const std::string& method) { _events.Call(method, name()); });
}

} // namespace engine

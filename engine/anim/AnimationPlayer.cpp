/*
 * Plays one named state at a time. Play looks the clip up and starts the playback, which Update
 * advances each frame while passing clip events to the registered methods. CrossFade first records
 * the pose of the shared tracks, then goes through Play, and Update blends from that record until
 * the fade runs out.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void AnimationPlayer::AddState(std::string name, AnimationClip clip) {
    if (defaultState.empty())
        defaultState = name;
    // Adding an existing name replaces its clip; a playback already running shares ownership of
    // the old one and carries on with it.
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
    // Ends any running fade, so CrossFade has to set its own only after calling Play.
    _fade = {};
    if (auto missing = found->second->MissingPath(gameObject()); !missing.empty())
        Log::Warning("Animation state '{}' on '{}' animates missing object '{}'", state, name(), missing);
    _playback.Start(found->second, gameObject(), found->second->loop);
}

// Smoothstep easing: a quarter of the way through, t = 0.25 gives 0.0625 * 2.5 = 0.156.
float AnimationPlayer::Fade::weight() const {
    float t = duration > 0 ? std::min(1.0f, elapsed / duration) : 1.0f;
    return t * t * (3 - 2 * t);
}

void AnimationPlayer::CrossFade(std::string_view state, float seconds) {
    if (_entered && _current == state)
        return;
    auto found = _states.find(state);
    const AnimationClip* old = _playback.clip();
    // Without a clip to fade from, or with a zero, negative or NaN duration, this is a plain Play,
    // which also logs an unknown state.
    if (found == _states.end() || !old || !(seconds > 0)) {
        Play(state);
        return;
    }
    // Where each shared track stands now, mid-fade included.
    const float oldTime = _playback.time();
    // Gets one entry per track of the new clip, empty where nothing matches, because SampleBlended
    // pairs them by index.
    std::vector<std::optional<Vector3>> from;
    for (const AnimationTrack& track : found->second->tracks()) {
        std::optional<Vector3> value;
        const auto& oldTracks = old->tracks();
        for (size_t i = 0; i < oldTracks.size() && !value; ++i) {
            if (!track.BlendsWith(oldTracks[i]))
                continue;
            value = oldTracks[i].ValueAt(oldTime);
            if (_fade.active() && i < _fade.from.size() && _fade.from[i])
                value = Vector3::Lerp(*_fade.from[i], *value, _fade.weight());
        }
        from.push_back(value);
    }
    Play(state);
    _fade = {std::move(from), seconds, 0};
    found->second->SampleBlended(gameObject(), 0, _fade.from, 0); // no jump on this frame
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
    // The method name is copied here and moved only on the next line. The receiver serves the
    // whole player, so an event of that name in another state calls it too.
    found->second->AddEndEvent(method);
    _events.Register(std::move(method), std::move(call), owner);
}

void AnimationPlayer::Start() {
    if (!_entered && HasState(defaultState))
        Play(defaultState);
}

void AnimationPlayer::Update() {
    const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A receiver may start another state in here, so the fade and the clip are read only
    // afterwards.
    _playback.Advance(dt, gameObject(), [this](const std::string& method) { _events.Call(method, name()); });
    if (!_fade.active() || !_playback.clip())
        return;
    _fade.elapsed += dt;
    _playback.clip()->SampleBlended(gameObject(), _playback.time(), _fade.from, _fade.weight());
}

} // namespace engine

/*
 * Connects one clip to the frame loop: Update advances the playback and routes its events to the
 * registered methods.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void ClipPlayer::Play() {
    if (!_clip)
        return;
    // Looping is fixed here, so changing `looping` mid-run waits for the next Play.
    _playback.Start(_clip, gameObject(), looping || _clip->loop);
}

void ClipPlayer::Stop() {
    _playback.Stop();
}

void ClipPlayer::Start() {
    if (playAutomatically && !_playback.playing())
        Play();
}

void ClipPlayer::Update() {
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    _playback.Advance(dt, gameObject(), [this](const std::string& method) { _events.Call(method, name()); });
}

} // namespace engine

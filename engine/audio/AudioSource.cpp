/*
 * Forwards a source's requests to the engine's AudioSystem, which holds the voices; the source
 * itself keeps no playback state. Starting a sound may create the system, while stopping and
 * querying only look for an existing one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("Audio source on '{}' has no clip to play", name());
        return;
    }
    // Play passes full scale because the source's own volume is applied during mixing.
    if (auto* system = AudioSystem::Current())
        system->Start(*this, clip, 1, true);
}

void AudioSource::Stop() {
    if (auto* system = AudioSystem::Existing())
        system->Stop(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("Audio source on '{}' was asked to play a missing clip", name());
        return;
    }
    if (auto* system = AudioSystem::Current())
        system->Start(*this, std::move(oneShot), volumeScale, false);
}

bool AudioSource::isPlaying() const {
    auto* system = AudioSystem::Existing();
    // Answers false once the source is disabled, even before the system has dropped its voices.
    return isActiveAndEnabled() && system && system->IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip)
        Play();
}

} // namespace engine

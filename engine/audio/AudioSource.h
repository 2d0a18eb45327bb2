#pragma once
// Plays clips through the AudioSystem. Play restarts the source's own clip; PlayOneShot adds a voice that
// overlaps whatever plays. Voices follow the source's pitch and volume while they play, live as long as
// the source's object (detaching it from a parent that is then destroyed does not stop them), and stop
// when the source is disabled or destroyed. No positional attenuation: every source plays at full level.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {

class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    float pitch = 1;  // playback rate: 2 plays an octave up in half the time; kept in [0, 3]
    float volume = 1; // 0..1
    bool loop = false;
    bool playOnAwake = false; // play `clip` when enabled

    void Play();
    void Stop(); // stops every voice of this source, one-shots included
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    // True while any voice of this source plays.
    bool isPlaying() const;

    void OnEnable() override;
};

} // namespace engine

#pragma once
// Mixes the voices of every AudioSource and feeds them to the sound device once per frame, on unscaled
// time. The device opens on the first voice; without one (no device, SDL_AUDIODRIVER=dummy, or Null mode,
// which opens nothing) voices still advance, so playback state works the same headless.
#include "engine/audio/AudioClip.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    enum class Mode { Device, Null };
    static constexpr int maxVoices = 64; // past this, the oldest one-shot makes room

    explicit AudioSystem(Mode mode = Mode::Device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current Engine's system, added (in Device mode) when missing; null with no Engine.
    static AudioSystem* Current();
    // The current Engine's system if it has one; never adds.
    static AudioSystem* Existing();

    void Render() override;

    // `main`: the source's own clip, which replaces its previous one and may loop.
    void Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
               bool main);
    // A sound of no object (a button's click): plays once to its end at its own pitch and `volume`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    int voiceCount() const { return static_cast<int>(_voices.size()); }
    // True while some voice plays that clip.
    bool IsPlaying(const AudioClip& clip) const;
    bool deviceOpen() const { return _device != 0; }
    // Advances every voice by `frames` output samples, mixing into the device when it is open.
    void Advance(int frames);

private:
    struct Voice {
        const AudioSource* source; // none for a sound of no object
        LifeTokenPtr token;
        std::shared_ptr<const AudioClip> clip;
        double position = 0; // in clip samples
        float volumeScale = 1;
        bool main = false;
    };
    bool VoiceLive(const Voice& voice) const;
    void AddVoice(Voice voice);
    void OpenDevice();

    Mode _mode;
    std::uint32_t _device = 0;
    bool _triedOpen = false;
    double _carry = 0; // fraction of an output sample left from the last frame
    std::vector<Voice> _voices;
    std::vector<float> _mix;
};

} // namespace engine

/*
 * Keeps one list of playing voices and moves it on once per frame. Render turns elapsed time into
 * a count of output samples; Advance then drops dead voices, steps the rest by their pitch, mixes
 * them when the device's queue has room and removes those that reached their end. A voice holds a
 * plain pointer to its source, so its life token must be checked before that pointer is followed.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The finite test comes first because clamp lets NaN through. A pitch of at least 0 also keeps
// voice positions from going negative.
float SafePitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
}
float SafeVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

// Keeps at most this much sound queued ahead, so a stalled frame cannot build up seconds of lag.
constexpr Uint32 maxQueuedBytes = AudioClip::sampleRate / 10 * sizeof(float);

} // namespace

AudioSystem::AudioSystem(Mode mode) : _mode(mode) {
    _voices.reserve(maxVoices + 1); // starting a sound never allocates
}

AudioSystem::~AudioSystem() {
    // A nonzero device means OpenDevice succeeded and its subsystem start is still to be undone;
    // on failure it has already cleaned up.
    if (_device) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::currentOrNull();
    if (!engine)
        return nullptr;
    if (auto* system = engine->GetSystem<AudioSystem>())
        return system;
    return &engine->AddSystem<AudioSystem>();
}

AudioSystem* AudioSystem::Existing() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::Render() {
    // At 144 frames a second a frame is 306.25 samples: 306 are rendered and 0.25 carried, so
    // every fourth frame renders 307 and no time is lost.
    double frames = Time::unscaledDeltaTime() * static_cast<double>(AudioClip::sampleRate) + _carry;
    int whole = static_cast<int>(frames);
    _carry = frames - whole;
    Advance(whole);
}

void AudioSystem::Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                        bool main) {
    // An empty clip would make the loop wrap in Advance divide by zero.
    if (!clip || clip->sampleCount() == 0)
        return;
    // Restarting replaces the source's own voice; its one-shots play on.
    if (main)
        std::erase_if(_voices, [&](const Voice& v) { return v.main && v.source == &source; });
    AddVoice({&source, source.lifeToken(), std::move(clip), 0, SafeVolume(volumeScale), main});
}

void AudioSystem::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (clip && clip->sampleCount() > 0)
        AddVoice({nullptr, nullptr, std::move(clip), 0, SafeVolume(volume), false});
}

void AudioSystem::AddVoice(Voice voice) {
    if (static_cast<int>(_voices.size()) >= maxVoices) {
        // Voices stay in starting order, so the first one-shot found is the oldest. If all 64 are
        // main voices, the oldest of those goes instead.
        auto oldest = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.main; });
        _voices.erase(oldest != _voices.end() ? oldest : _voices.begin());
    }
    _voices.push_back(std::move(voice));
}

void AudioSystem::Stop(const AudioSource& source) {
    std::erase_if(_voices, [&](const Voice& v) { return v.source == &source; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const Voice& v) { return v.source == &source && VoiceLive(v); });
}

bool AudioSystem::IsPlaying(const AudioClip& clip) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const Voice& v) { return v.clip.get() == &clip && VoiceLive(v); });
}

bool AudioSystem::VoiceLive(const Voice& voice) const {
    // The token outlives the source and is tested first; the source pointer may dangle once alive
    // is false.
    return !voice.source || (voice.token->alive && voice.source->isActiveAndEnabled());
}

void AudioSystem::Advance(int frames) {
    // A source destroyed or disabled since the last frame takes its voices with it.
    std::erase_if(_voices, [this](const Voice& v) { return !VoiceLive(v); });
    if (frames <= 0)
        return;
    if (!_voices.empty() && !_triedOpen && _mode == Mode::Device)
        OpenDevice();
    // The limit is 17640 bytes, a tenth of a second. At or above it this frame's sound is skipped,
    // yet voices still advance.
    const bool mixing = _device && SDL_GetQueuedAudioSize(_device) < maxQueuedBytes;
    if (mixing)
        _mix.assign(frames, 0.0f);
    for (auto& voice : _voices) {
        const AudioSource* source = voice.source;
        const auto& samples = voice.clip->samples();
        const double count = static_cast<double>(samples.size());
        const double step = source ? SafePitch(source->pitch) : 1.0;
        const bool loops = voice.main && source && source->loop;
        const float gain = (source ? SafeVolume(source->volume) : 1.0f) * voice.volumeScale;
        if (!mixing) {
            // Moves as far as the mixing loop would, so playback lasts equally long without a
            // device.
            voice.position += step * frames;
        } else {
            for (int i = 0; i < frames && (loops || voice.position < count); ++i) {
                auto at = static_cast<size_t>(voice.position);
                float frac = static_cast<float>(voice.position - static_cast<double>(at));
                // Reads between samples: position 2.25 takes samples[2] plus a quarter of the way
                // to samples[3]. After the last sample a loop blends into its first, and other
                // voices into silence.
                float next = at + 1 < samples.size() ? samples[at + 1] : (loops ? samples[0] : 0.0f);
                _mix[i] += gain * (samples[at] + (next - samples[at]) * frac);
                voice.position += step;
                // fmod rather than one subtraction, since a very short clip at high pitch can be
                // passed several times in one step.
                if (loops && voice.position >= count)
                    voice.position = std::fmod(voice.position, count);
            }
        }
        // Covers the unmixed path, where one frame may span several loops, and keeps looping
        // voices below the end test that follows.
        if (loops)
            voice.position = std::fmod(voice.position, count);
    }
    std::erase_if(_voices,
                  [](const Voice& v) { return v.position >= static_cast<double>(v.clip->samples().size()); });
    if (mixing) {
        // Voices add up: two at 0.8 make 1.6, which is cut to 1.
        for (float& s : _mix)
            s = std::clamp(s, -1.0f, 1.0f);
        SDL_QueueAudio(_device, _mix.data(), static_cast<Uint32>(_mix.size() * sizeof(float)));
    }
}

void AudioSystem::OpenDevice() {
    // Set before trying, so a failed open is not repeated every frame.
    _triedOpen = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio unavailable, playing silently: {}", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert to the hardware's format, so the mix stays mono float
    // at 44.1 kHz. With no callback set, sound is fed through SDL_QueueAudio.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!_device) {
        Log::Warning("Audio device unavailable, playing silently: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(_device, 0);
}

} // namespace engine

/*
 * Synthesises the built-in sounds sample by sample from decaying sines and filtered noise. Each
 * public function hands Make a formula of time and noise, keeps the resulting clip in a
 * function-local static and returns that same clip on later calls. Formulas carry filter and phase
 * state from one sample to the next, so they depend on Make calling them once per sample in rising
 * time.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {
namespace {

constexpr float kTwoPi = 2 * Mathf::PI;

// Deterministic white noise in [-1, 1]: the same sounds every run.
class Noise {
public:
    float Next() {
        // Unsigned arithmetic wraps modulo 2^32, which this generator relies on.
        _state = _state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly: 0 gives -1, 2^23 gives 0, and the largest value
        // lands just under 1.
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t _state = 0x2545F491u;
};

// Builds `seconds` of samples from f(t in seconds, noise).
std::shared_ptr<const AudioClip> Make(const char* name, float seconds,
                                      const std::function<float(float, Noise&)>& f) {
    // Truncates to whole samples: 0.25 s gives 11025.
    int count = static_cast<int>(seconds * AudioClip::sampleRate);
    std::vector<float> samples(count);
    // A fresh generator per clip, so a sound does not depend on which others were built before it.
    Noise noise;
    for (int i = 0; i < count; ++i)
        samples[i] = std::clamp(f(static_cast<float>(i) / AudioClip::sampleRate, noise), -1.0f, 1.0f);
    return std::make_shared<const AudioClip>(name, std::move(samples));
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Shot() {
    static const auto clip = Make("Shot", 0.25f, [phase = 0.0f](float t, Noise& n) mutable {
        float freq = 60.0f + 120.0f * std::exp(-t * 30.0f);
        // Phase is summed step by step because the pitch falls from 180 Hz towards 60; sin(kTwoPi
        // * freq * t) would bend the pitch wrongly.
        phase += kTwoPi * freq / sampleRate;
        return 0.6f * n.Next() * std::exp(-t * 35.0f) + 0.5f * std::sin(phase) * std::exp(-t * 14.0f);
    });
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Explosion() {
    static const auto clip = Make("Explosion", 1.4f, [low = 0.0f, phase = 0.0f](float t, Noise& n) mutable {
        low += 0.04f * (n.Next() - low); // one-pole low-pass: a dull roar
        phase += kTwoPi * (45.0f - 15.0f * t) / sampleRate;
        // A 10 ms fade-in avoids a click at the start.
        float attack = std::min(t / 0.01f, 1.0f);
        return attack * std::exp(-t * 3.0f) * (3.0f * low + 0.35f * std::sin(phase));
    });
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Launch() {
    static const auto clip = Make("Launch", 0.9f, [band = 0.0f, phase = 0.0f](float t, Noise& n) mutable {
        float k = 0.05f + 0.3f * t; // the hiss brightens as it rises
        band += k * (n.Next() - band);
        phase += kTwoPi * (180.0f + 700.0f * t) / sampleRate;
        // Fades in over 0.08 s and out over the last 0.2 s: at t = 0.8 the second factor is 0.5.
        // Its 0.9 must match the clip length, or the end is cut off or turns negative.
        float envelope = std::min(t / 0.08f, 1.0f) * std::min((0.9f - t) / 0.2f, 1.0f);
        return envelope * (0.5f * band + 0.2f * std::sin(phase));
    });
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Click() {
    static const auto clip = Make("Click", 0.03f, [](float t, Noise&) {
        return 0.5f * std::sin(kTwoPi * 2200.0f * t) * std::exp(-t * 180.0f);
    });
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Swish() {
    static const auto clip = Make("Swish", 0.28f, [low = 0.0f, band = 0.0f](float t, Noise& n) mutable {
        float k = 0.35f - 0.9f * t; // brightest at the start, duller as the blade passes
        // At the clip's end k is still about 0.1, so the 0.04 floor would matter only past 0.34 s,
        // in a longer clip.
        low += std::max(0.04f, k) * (n.Next() - low);
        band += 0.05f * (low - band);
        float envelope = std::min(t / 0.04f, 1.0f) * std::exp(-t * 9.0f);
        // Subtracting the slower low-pass from the faster one removes the rumble and leaves a
        // middle band.
        return envelope * 1.6f * (low - band);
    });
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Hiss() {
    // Band-passed noise with a slow flutter; the flutter fits the clip a whole number of times, so a looped
    // hiss has no seam.
    static const auto clip = Make("Hiss", 1.0f, [low = 0.0f, band = 0.0f](float t, Noise& n) mutable {
        low += 0.25f * (n.Next() - low);
        band += 0.02f * (low - band);
        // 6 Hz over 1.0 s is six full cycles; keep that product whole when changing either number.
        float flutter = 0.85f + 0.15f * std::sin(kTwoPi * 6.0f * t);
        return flutter * 0.6f * (low - band);
    });
    return clip;
}

} // namespace engine

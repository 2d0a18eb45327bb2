#pragma once
// A short sound as mono float PCM at 44.1 kHz. The game's sounds are synthesised in code on first use
// and shared by every source that plays them.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int sampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples)
        : _name(std::move(name)), _samples(std::move(samples)) {}

    const std::string& name() const { return _name; }
    const std::vector<float>& samples() const { return _samples; }
    int sampleCount() const { return static_cast<int>(_samples.size()); }
    float length() const { return static_cast<float>(_samples.size()) / sampleRate; } // seconds

    static std::shared_ptr<const AudioClip> Shot();      // a gun shot: noise crack over a falling thump
    static std::shared_ptr<const AudioClip> Explosion(); // a long rumble of low noise
    static std::shared_ptr<const AudioClip> Launch();    // a rising whoosh (rockets, fireworks)
    static std::shared_ptr<const AudioClip> Click();     // a short UI tick
    static std::shared_ptr<const AudioClip> Swish();     // a blade cutting the air: a quick falling hiss
    static std::shared_ptr<const AudioClip> Hiss();      // a steady jet roar that loops seamlessly

private:
    std::string _name;
    std::vector<float> _samples;
};

} // namespace engine

#pragma once
// A shake: from the value at its start through a path of random offsets that (with fade-out) shrink
// towards the end, arriving back at the start value exactly.
#include "engine/anim/TweenCore.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <random>
#include <vector>

namespace engine::detail {

struct ShakeSettings {
    float seconds = 1;
    float strength = 1;    // largest offset, in the value's units
    int vibrato = 10;      // offsets per second
    float randomness = 90; // degrees a new direction may turn away from the reverse of the last one
    bool fadeOut = true;
};

class ShakeTween final : public TweenCore {
public:
    ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               const ShakeSettings& settings, std::minstd_rand& random);

protected:
    void Begin() override { _start = _getter(); }
    void Apply(float eased) override;
    void Finish() override { _setter(_start); }

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    std::vector<Vector3> _offsets; // path points; the first and the last are zero
    Vector3 _start;
};

} // namespace engine::detail

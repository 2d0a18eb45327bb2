#pragma once
// The engine's global random source. Every draw takes 32-bit words from the current source: by default a
// std::mt19937 seeded from std::random_device at first use, or whatever a test installs.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <functional>

namespace engine {

class FixedRandom;

class Random {
public:
    // An integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float value();
    // Uniform points inside (or on) the unit sphere and the unit circle. Drawn directly, not by rejection,
    // so a fixed source always ends: three value() draws for the sphere, two for the circle.
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();

    // Reseeds the default generator (a source set by a test keeps being used until ResetSource).
    static void InitState(uint32_t seed);
    // Replaces the generator; an empty function means the default one.
    static void SetSource(std::function<uint32_t()> source);
    static void ResetSource();

private:
    friend class FixedRandom;
    static uint32_t NextWord();
    static FixedRandom* _fixed; // innermost live FixedRandom, or null
};

} // namespace engine

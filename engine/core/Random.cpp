/*
 * Produces integers, floats and points from a replaceable stream of 32-bit words. A value queued
 * in the live FixedRandom wins, then the installed source function, then the default generator.
 * Both points are built on value(), so queued floats steer them as well.
 */
#include "engine/core/Random.h"

#include "engine/core/FixedRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace engine {

FixedRandom* Random::_fixed = nullptr;

namespace {
std::mt19937& Generator() {
    // Function-local statics are built on first use, so a draw made during static initialization
    // works too.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
std::function<uint32_t()>& Source() {
    static std::function<uint32_t()> source;
    return source;
}
} // namespace

uint32_t Random::NextWord() {
    auto& source = Source();
    return source ? source() : static_cast<uint32_t>(Generator()());
}

int Random::Range(int min, int max) {
    // A queued integer is returned as it is, before the bounds are looked at.
    if (_fixed) {
        if (auto queued = _fixed->TakeInt())
            return *queued;
    }
    if (max <= min)
        return min;
    // Scales one word onto the width (multiply-shift): a single draw per call, so queued words map 1:1.
    const uint64_t width = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // The width fits in 32 bits, so the product cannot overflow 64. For Range(0, 10) the word 2^31
    // gives offset 5, and the largest word gives 9.
    const uint64_t offset = (static_cast<uint64_t>(NextWord()) * width) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::Range(float min, float max) {
    if (_fixed) {
        if (auto queued = _fixed->TakeFloat())
            return *queued;
    }
    // lerp gives exactly max at t == 1.
    return std::lerp(min, max, value());
}

float Random::value() {
    if (_fixed) {
        if (auto queued = _fixed->TakeFloat())
            return *queued;
    }
    // Dividing by the largest word makes 1 reachable; double holds each word exactly.
    return static_cast<float>(static_cast<double>(NextWord()) / 4294967295.0);
}

Vector3 Random::insideUnitSphere() {
    // Separate statements fix the draw order: height, angle, then radius.
    const float z = 2.0f * value() - 1.0f;
    const float angle = 2.0f * std::numbers::pi_v<float> * value();
    // Rounding must not hand sqrt a negative number.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float radius = std::cbrt(value()); // cube root keeps the volume density even
    return Vector3{ring * std::cos(angle), ring * std::sin(angle), z} * radius;
}

Vector2 Random::insideUnitCircle() {
    const float angle = 2.0f * std::numbers::pi_v<float> * value();
    const float radius = std::sqrt(value()); // square root keeps the area density even
    return Vector2{std::cos(angle), std::sin(angle)} * radius;
}

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

void Random::SetSource(std::function<uint32_t()> source) {
    Source() = std::move(source);
}

void Random::ResetSource() {
    Source() = nullptr;
}

} // namespace engine

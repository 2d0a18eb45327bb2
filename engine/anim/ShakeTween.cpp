/*
 * Lays out the whole shake path at construction, as random offsets between two zero ends, and then
 * only plays it back. Each applied progress picks a segment of the path and writes the start value
 * plus the interpolated offset. The draws come from the caller's generator, so the order in which
 * shakes are built decides their paths.
 */
#include "engine/anim/ShakeTween.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Draws points in a cube and keeps one whose length is between 0.1 and 1, which favours no corner
// and avoids normalizing a near-zero vector.
Vector3 RandomDirection(std::minstd_rand& random) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int tries = 0; tries < 16; ++tries) {
        Vector3 v{unit(random), unit(random), unit(random)};
        if (v.sqrMagnitude() > 0.01f && v.sqrMagnitude() <= 1.0f)
            return v.normalized();
    }
    return Vector3::up();
}

} // namespace

ShakeTween::ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       const ShakeSettings& s, std::minstd_rand& random)
    : _getter(std::move(getter)), _setter(std::move(setter)) {
    // Ill-formed settings give a gentler shake, never a broken one.
    float randomness = std::isfinite(s.randomness) ? Mathf::Clamp(s.randomness, 0.0f, 180.0f) : 90.0f;
    float strength = std::isfinite(s.strength) ? s.strength : 0.0f;
    float seconds = std::isfinite(s.seconds) ? std::max(s.seconds, 0.0f) : 0.0f;
    // Counts segments: vibrato 10 over 0.5 seconds gives 5, so 6 offsets with 4 random ones
    // inside. The minimum of 2 leaves one real offset even for zero seconds.
    int points = std::clamp(static_cast<int>(std::max(s.vibrato, 0) * seconds), 2, 1000);

    std::uniform_real_distribution<float> turn(-randomness, randomness);
    _offsets.reserve(points + 1);
    _offsets.push_back(Vector3::zero());
    Vector3 direction = RandomDirection(random);
    for (int i = 0; i < points - 1; ++i) {
        // With 5 points the factors are 1, 0.8, 0.6 and 0.4.
        float fade = s.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(points) : 1.0f;
        _offsets.push_back(direction * (strength * fade));
        // Roughly back the other way, turned by up to `randomness` degrees on each axis.
        direction = (Quaternion::Euler(turn(random), turn(random), turn(random)) * -direction).normalized();
    }
    _offsets.push_back(Vector3::zero());
}

void ShakeTween::Apply(float eased) {
    // Overshooting eases run past the ends of the path; they hold there.
    float along = Mathf::Clamp01(eased) * static_cast<float>(_offsets.size() - 1);
    // At progress 1 `along` is the last index; the cap keeps `index + 1` in range and t becomes 1.
    auto index = std::min(static_cast<size_t>(along), _offsets.size() - 2);
    float t = along - static_cast<float>(index);
    _setter(_start + Vector3::LerpUnclamped(_offsets[index], _offsets[index + 1], t));
}

} // namespace engine::detail

/*
 * Maps progress from 0 to 1 onto an easing curve. Evaluate settles the end points first and then
 * picks the formula; the bounce, elastic and back families each share one helper, with the
 * opposite direction obtained by mirroring it as 1 - f(1 - t).
 */
#include "engine/anim/Easing.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

float OutBounce(float t) {
    constexpr float kN = 7.5625f, kD = 2.75f;
    if (t < 1.0f / kD)
        return kN * t * t;
    if (t < 2.0f / kD) {
        t -= 1.5f / kD;
        return kN * t * t + 0.75f;
    }
    if (t < 2.5f / kD) {
        t -= 2.25f / kD;
        return kN * t * t + 0.9375f;
    }
    t -= 2.625f / kD;
    return kN * t * t + 0.984375f;
}

// A decaying sine around 1, so values overshoot the target. The quarter-period shift makes it
// start at 0: sin(-PI / 2) + 1.
float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - kPeriod / 4.0f) * (2.0f * Mathf::PI) / kPeriod) + 1.0f;
}

// Dips below 0 before rising to 1: t = 0.5 gives about -0.088.
float Back(float t) {
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

} // namespace

// A NaN `t` fails the first test and gives 0.
float Easing::Evaluate(Ease ease, float t) {
    // Exact end points for every curve, so a finished tween lands where it was sent.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Mathf::PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Mathf::PI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(2.0f - 2.0f * t, 3.0f) / 2.0f;
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return 1.0f - Back(1.0f - t);
    case Ease::InOutBack:
        // Each half runs the curve at double speed and half height, meeting at 0.5.
        return t < 0.5f ? Back(2.0f * t) / 2.0f : 1.0f - Back(2.0f - 2.0f * t) / 2.0f;
    case Ease::InElastic:
        return 1.0f - OutElastic(1.0f - t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

} // namespace engine

#pragma once
// Easing curves for tweens. Every curve maps 0 to 0 and 1 to 1; some overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

struct Easing {
    // The ease a tween gets when none is set.
    static constexpr Ease defaultEase = Ease::OutQuad;
    // Eased progress for linear progress t; t is clamped to [0, 1].
    static float Evaluate(Ease ease, float t);
};

} // namespace engine

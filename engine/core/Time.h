#pragma once
// Game time of the running Engine. Scaled time stands still at time scale 0.
namespace engine {

struct Time {
    static float deltaTime();         // scaled seconds of this frame (inside FixedUpdate: the fixed step)
    static float unscaledDeltaTime(); // real seconds of this frame
    static float fixedDeltaTime();    // 0.02 s
    static double time();             // scaled seconds since start
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale); // negative or non-finite values are ignored with a log line
    static long frameCount();
};

} // namespace engine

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

struct Application {
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Whether the device reports itself as handheld: never on the desktop build.
    static bool isMobilePlatform() { return false; }
    // Asks the main loop to end after this frame with the exit code.
    static void Quit(int exitCode = 0);
};

} // namespace engine

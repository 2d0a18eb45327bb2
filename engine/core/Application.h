#pragma once
// The running application: its frame-rate wish, the platform, and quitting.
namespace engine {

struct Application {
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Whether the device reports itself as handheld: never on the desktop build.
    static bool isMobilePlatform() { return false; }
    // Asks the main loop to end after this frame with the exit code.
    static void Quit(int exitCode = 0);
};

} // namespace engine

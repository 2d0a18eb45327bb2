#pragma once
// Delivers the stand-ins' completions and events on the engine's main loop, later: never from inside the
// call that asked for them. Each delivery is a free task; callers capture weak references and check them.
#include <functional>

namespace sdk {

struct MainLoopDelay {
    // How many frames an SDK completion takes to come back.
    static constexpr int completionFrames = 3;

    static void AfterFrames(int frames, std::function<void()> call);
    // Real (unscaled) seconds: runs on while the game's time scale is 0.
    static void AfterRealSeconds(float seconds, std::function<void()> call);
};

} // namespace sdk

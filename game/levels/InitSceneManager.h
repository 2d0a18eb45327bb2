#pragma once
// The start-up scene's component: waits until the analytics service and the ad wrapper are set up, then
// opens the main menu, or the tutorial while it has not been completed.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Management {

class InitSceneManager : public engine::Behaviour {
public:
    static constexpr const char* tutorialKey = "Tutorial";
    // Start-up goes on after this many real seconds even when a service never reports ready.
    static constexpr double readyTimeoutSeconds = 10.0;

    void Start() override;

private:
    engine::Routine WaitForServices();
};

} // namespace Management

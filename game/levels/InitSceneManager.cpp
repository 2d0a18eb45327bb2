/*
 * Runs one routine that polls the two services once a frame, then reads the stored tutorial flag
 * and loads the next scene. A timeout ends the polling, so the scene load does not depend on the
 * services.
 */
#include "game/levels/InitSceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/AdMediation.h"
#include "game/analytics/GameAnalitycs.h"
#include "game/levels/LevelSwitchManager.h"

namespace Management {

void InitSceneManager::Start() {
    StartRoutine(WaitForServices());
}

engine::Routine InitSceneManager::WaitForServices() {
    // Both lookups happen once, before the loop: a service absent at that moment keeps ready()
    // false, and start-up then waits the full timeout.
    engine::Ref<GameAnalitycs> analytics = engine::FindObjectOfType<GameAnalitycs>();
    engine::Ref<AdMediation> ads = engine::FindObjectOfType<AdMediation>();
    // Unscaled time, so a changed time scale does not stretch the wait.
    const double began = engine::Time::unscaledTime();
    auto ready = [&] {
        return analytics && analytics->isInited() && ads && ads->isInited();
    };
    while (!ready()) {
        if (engine::Time::unscaledTime() - began >= readyTimeoutSeconds) {
            engine::Log::Warning(
                "Services not ready after {0} s (analytics {1}, ads {2}); starting without them",
                readyTimeoutSeconds, analytics && analytics->isInited() ? "ready" : "not ready",
                ads && ads->isInited() ? "ready" : "not ready");
            break;
        }
        co_await engine::NextFrame{};
    }
    const int tutorial = engine::Prefs::GetInt(tutorialKey, 0);
    if (tutorial != 0 && tutorial != 1)
        engine::Log::Warning("Stored tutorial flag {0} is neither 0 nor 1, using 0", tutorial);
    // A flag of 2, say, gives the warning and opens the tutorial, the same as 0.
    const bool tutorialDone = tutorial == 1;
    engine::SceneManager::LoadScene(tutorialDone ? LevelSwitchManager::mainMenuScene
                                                 : LevelSwitchManager::tutorialScene);
}

} // namespace Management

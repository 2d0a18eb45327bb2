#pragma once
// The scene switcher, one for the whole run: opens the sandbox, missions, the daily mission and the main
// menu, restarts the active scene and moves on to the next mission. Each switch reports its analytics event
// before the load; leaving the sandbox shows an interstitial first when one can be shown.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/levels/GameScenes.h"

namespace Management {

class LevelSwitchManager : public engine::Behaviour {
public:
    static constexpr int startupScene = GameScenes::startup.buildIndex;
    static constexpr int mainMenuScene = GameScenes::mainMenu.buildIndex;
    static constexpr int sandBoxScene = GameScenes::sandBox.buildIndex;
    static constexpr int missionScene = GameScenes::missions.buildIndex;
    static constexpr int tutorialScene = GameScenes::tutorial.buildIndex;

    // The longest the sandbox exit waits for its interstitial to close, countdown included, in real
    // seconds; an ad whose close never comes must not keep the player in the sandbox for good.
    static constexpr float exitAdWaitSeconds = 60;

    static LevelSwitchManager* instance() { return _instance.get(); }

    void OpenSandBox(int mapId);
    void OpenMission(int levelId);
    void OpenDailyMission();
    void OpenMainMenu();
    void RestartCurrentScene();
    void GoToNextMissionLevel();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEndSandBoxExitAds();
    engine::Routine GiveUpOnExitAd();
    void LoadMainMenu();

    inline static engine::Ref<LevelSwitchManager> _instance;
    bool _isInstance = false;
    bool _waitingForExitAd = false;
    engine::RoutineHandle _exitAdWait;
};

} // namespace Management

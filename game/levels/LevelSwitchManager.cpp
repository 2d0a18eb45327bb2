/*
 * Moves the player between scenes: a level choice goes into InterSceneSettings and the matching
 * scene is loaded. The way back runs through OpenMainMenu, which loads the menu at once or, from
 * the sandbox, may first wait for an interstitial. That wait ends in OnEndSandBoxExitAds, reached
 * from the ad's close event or from the GiveUpOnExitAd timer, and _waitingForExitAd marks it as
 * running. LoadMainMenu then empties the choice; the Open methods count on that, since they set
 * their own index without clearing the others.
 */
#include "game/levels/LevelSwitchManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/AdMediation.h"
#include "game/analytics/GameAnalitycs.h"
#include "game/hub/PersistentInstance.h"
#include "game/levels/InterSceneSettings.h"
#include "game/levels/LevelsData.h"
#include "game/settings/SettingsManager.h"

#include <string_view>
#include <utility>

namespace Management {

namespace {
// Without an analytics instance the event is dropped and the scene switch goes on.
void Report(std::string_view eventName, std::string_view parameter, int value) {
    if (auto* analytics = GameAnalitycs::instance())
        analytics->LogEvent(eventName, parameter, value);
}
} // namespace

void LevelSwitchManager::Awake() {
    _isInstance = ClaimPersistentInstance(_instance, *this);
    // A second copy stops here and, through the same flag, skips the cleanup in OnDestroy, which
    // would otherwise wipe the running level's choice and the settings.
    if (!_isInstance)
        return;
    engine::Application::SetTargetFrameRate(60);
    GameSettings::SettingsManager::InitSettings();
}

void LevelSwitchManager::OnDestroy() {
    if (!_isInstance)
        return;
    // Drops the subscription so the ad's close event cannot call into a destroyed object.
    if (auto* ads = AdMediation::instance(); ads && _waitingForExitAd)
        ads->onCloseInterstitialAdd.Remove(this, &LevelSwitchManager::OnEndSandBoxExitAds);
    InterSceneSettings::Clear();
    GameSettings::SettingsManager::ClearSettings();
    _instance.Reset();
}

void LevelSwitchManager::OpenSandBox(int mapId) {
    Report("sandbox_start", "sandbox scene ID", mapId);
    InterSceneSettings::sandBoxLevelId = mapId;
    engine::SceneManager::LoadScene(sandBoxScene);
}

void LevelSwitchManager::OpenMission(int levelId) {
    Report("mission_start", "level", levelId);
    InterSceneSettings::missionLevelId = levelId;
    engine::SceneManager::LoadScene(missionScene);
}

void LevelSwitchManager::OpenDailyMission() {
    auto* levels = LevelsData::instance();
    if (!levels || !levels->isDailyMissionOpen())
        return;
    // Daily levels share the mission scene; dailyLevelId being set, with missionLevelId empty, is
    // what tells them apart.
    int id = engine::Random::Range(0, levels->dailyLevelsCount());
    InterSceneSettings::dailyLevelId = id;
    Report("daily_start", "level", id);
    engine::SceneManager::LoadScene(missionScene);
}

void LevelSwitchManager::OpenMainMenu() {
    // A second request during the wait would report the exit again and subscribe twice.
    if (_waitingForExitAd)
        return; // already on the way out, after the exit ad
    if (InterSceneSettings::isPlayingMission())
        Report("mission_exit", "level", *InterSceneSettings::missionLevelId);
    if (InterSceneSettings::isPlayingDaily())
        Report("daily_exit", "level", *InterSceneSettings::dailyLevelId);
    if (InterSceneSettings::isPlayingSandBox()) {
        Report("sandbox_exit", "level", *InterSceneSettings::sandBoxLevelId);
        auto* ads = AdMediation::instance();
        if (ads && ads->IsAbleToShowInterstitialAdd()) {
            // The player stays in the sandbox through the countdown and the ad.
            _waitingForExitAd = true;
            // Subscribed before the ad is asked for, so a close that comes during the call is not
            // missed.
            ads->onCloseInterstitialAdd.Add(this, &LevelSwitchManager::OnEndSandBoxExitAds);
            ads->TryShowInterstitial();
            _exitAdWait = StartRoutine(GiveUpOnExitAd());
            return;
        }
    }
    LoadMainMenu();
}

void LevelSwitchManager::OnEndSandBoxExitAds() {
    if (auto* ads = AdMediation::instance())
        ads->onCloseInterstitialAdd.Remove(this, &LevelSwitchManager::OnEndSandBoxExitAds);
    // Stops the timer when the ad closed first; when the timer itself calls, the handle is already
    // empty.
    if (_exitAdWait)
        StopRoutine(std::exchange(_exitAdWait, {}));
    _waitingForExitAd = false;
    LoadMainMenu();
}

engine::Routine LevelSwitchManager::GiveUpOnExitAd() {
    co_await engine::WaitForSecondsRealtime{exitAdWaitSeconds};
    // Cleared first, or OnEndSandBoxExitAds would stop the very routine it is being called from.
    _exitAdWait = {};
    if (!_waitingForExitAd)
        co_return;
    engine::Log::Warning("The sandbox exit ad did not close within {0} s; leaving for the main menu",
                         exitAdWaitSeconds);
    engine::Time::SetTimeScale(1); // the ad that never closed must not leave the game paused
    OnEndSandBoxExitAds();
}

void LevelSwitchManager::LoadMainMenu() {
    // The load takes effect after this frame, so the choice is empty before the menu's objects exist.
    engine::SceneManager::LoadScene(mainMenuScene);
    InterSceneSettings::Clear();
}

void LevelSwitchManager::RestartCurrentScene() {
    if (InterSceneSettings::isPlayingMission())
        Report("mission_restart", "level", *InterSceneSettings::missionLevelId);
    if (InterSceneSettings::isPlayingDaily())
        Report("daily_restart", "level", *InterSceneSettings::dailyLevelId);
    // InterSceneSettings is left alone, so the same level stays chosen; a sandbox restart sends no
    // event.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void LevelSwitchManager::GoToNextMissionLevel() {
    // From the daily mission or the tutorial race the next mission is mission 0.
    int played = InterSceneSettings::missionLevelId.value_or(-1);
    // Emptied so that later exits and restarts do not report a daily level beside the mission.
    InterSceneSettings::dailyLevelId.reset();
    int next = played + 1;
    auto* levels = LevelsData::instance();
    // With five missions, played 4 gives next 5, so the menu opens and mission_exit reports 4;
    // played 2 gives next 3 and opens mission 3.
    if (!levels || next >= levels->missionLevelsCount()) {
        // After the last mission the exit event reports the mission just played, not one past it.
        if (played < 0)
            InterSceneSettings::missionLevelId.reset();
        OpenMainMenu();
        return;
    }
    InterSceneSettings::missionLevelId = next;
    OpenMission(next);
}

} // namespace Management

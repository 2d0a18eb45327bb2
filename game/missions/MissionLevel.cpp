/*
 * Decides one level as won or lost and carries out what follows. Awake and Start connect the
 * countdown, the collect zone and the player's death to OnLostMission and OnCompleteMission, and
 * OnDestroy disconnects them. Both methods check the same two flags, so whichever runs first
 * settles the level and later signals are ignored. InterSceneSettings tells whether a mission or
 * the daily level is being played, which selects the logged event and what a win changes.
 */
#include "game/missions/MissionLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/analytics/GameAnalitycs.h"
#include "game/hub/GameHub.h"
#include "game/levels/InterSceneSettings.h"
#include "game/levels/LevelSwitchManager.h"
#include "game/levels/LevelsData.h"
#include "game/missions/CollectTrigger.h"
#include "game/missions/LevelTimer.h"
#include "game/ui/MissionWinLevel.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "kit/items/HoldableItem.h"

#include <algorithm>
#include <string_view>

namespace Levels {

namespace {
using Management::InterSceneSettings;

// The outcome's event of the kind being played, with the level's id.
void Report(std::string_view missionEvent, std::string_view dailyEvent) {
    auto* analytics = GameAnalitycs::instance();
    if (!analytics)
        return;
    // The ids are optionals, so each is dereferenced only under the check for its own kind of
    // play. When neither kind is being played nothing is logged.
    if (InterSceneSettings::isPlayingMission())
        analytics->LogEvent(missionEvent, "level", *InterSceneSettings::missionLevelId);
    if (InterSceneSettings::isPlayingDaily())
        analytics->LogEvent(dailyEvent, "level", *InterSceneSettings::dailyLevelId);
}

void Hide(std::string_view objectName) {
    if (auto* object = engine::GameObject::Find(objectName))
        object->SetActive(false);
}

// The scene's tool book, also while it is put away (its object is then inactive).
Items::Tools::ToolBook* SceneToolBook() {
    return engine::FindObjectOfType<Items::Tools::ToolBook>(true);
}

kit::Health* PlayerHealth() {
    auto* player = GameHub::playerInstance.get();
    return player ? player->health() : nullptr;
}
} // namespace

void MissionLevel::Awake() {
    if (closeToolBook) {
        // A locked kit item: the item switching passes over the book.
        if (auto* book = SceneToolBook())
            if (auto* item = book->GetComponent<kit::HoldableItem>())
                item->unlocked = false;
        // Set before the check below, so locking the book hides the blocks-menu button even when
        // the level data left closeItemMenu off.
        closeItemMenu = true;
    }
    if (closeItemMenu)
        Hide("OpenBlocksMenu");
    if (closeJumpButton)
        Hide("JumpButton");
    // The outcome methods are virtual, so a call through these member pointers reaches the
    // override of a derived level.
    if (_timer)
        _timer->onTimerEndEvent.Add(this, &MissionLevel::OnLostMission);
    if (collector)
        collector->onCollectAll.Add(this, &MissionLevel::OnCompleteMission);
}

void MissionLevel::Start() {
    if (openAllItems)
        if (auto* storage = GameHub::itemStorage())
            storage->OpenAllItemsForScene();
    if (_setBookActionAtStart)
        if (auto* book = SceneToolBook())
            book->SetAction(_bookAction);
    if (auto* health = PlayerHealth()) {
        health->onDeath.Add(this, &MissionLevel::OnLostMission);
        // The subscribed object is kept so that OnDestroy unsubscribes from this player, whatever
        // GameHub::playerInstance refers to by then.
        _player = &health->gameObject();
    }
}

void MissionLevel::OnDestroy() {
    if (_timer)
        _timer->onTimerEndEvent.Remove(this, &MissionLevel::OnLostMission);
    if (collector)
        collector->onCollectAll.Remove(this, &MissionLevel::OnCompleteMission);
    // Stays null when Start found no player health, in which case there is nothing to remove.
    if (auto* health = _player ? _player->GetComponent<kit::Health>() : nullptr)
        health->onDeath.Remove(this, &MissionLevel::OnLostMission);
}

std::vector<int> MissionLevel::GetPrizeIds() const {
    auto* storage = GameHub::itemStorage();
    if (!InterSceneSettings::isPlayingDaily() || !storage)
        return prizeIds;
    std::vector<int> closed = storage->GetAllClosedItems();
    // Two distinct picks need at least two entries; below that the second draw would have an empty
    // range.
    if (closed.size() < 2)
        return closed;
    const int first = engine::Random::Range(0, static_cast<int>(closed.size()));
    // Drawn from one slot fewer, then shifted past the first pick. With 5 closed items and first =
    // 2, the draw is 0 to 3: 1 stays 1, while 2 becomes 3 and 3 becomes 4.
    int second = engine::Random::Range(0, static_cast<int>(closed.size()) - 1);
    if (second >= first)
        ++second; // distinct from the first, still uniform among the rest
    return {closed[static_cast<size_t>(first)], closed[static_cast<size_t>(second)]};
}

void MissionLevel::OpenPrizes() {
    if (auto* storage = GameHub::itemStorage())
        for (int id : prizeIds)
            storage->OpenItem(id);
}

void MissionLevel::OnCompleteMission() {
    // A lost level stays lost: reaching the goal while the restart is pending gives no win.
    if (_isLevelLosted || _isLevelCompleted)
        return;
    Report("mission_complete", "daily_complete");
    _isLevelCompleted = true;
    if (auto* levels = Management::LevelsData::instance()) {
        // The daily mission starts its cooldown and leaves mission progress alone; a mission does
        // the reverse.
        if (InterSceneSettings::isPlayingDaily())
            levels->SetDailyMissionCoolDown();
        if (InterSceneSettings::isPlayingMission())
            levels->IncreaseLevelProgress();
    }
    ShowWinMenu();
    // The event is static, so listeners need no reference to the level. They run with the
    // completed flag, the progress or cooldown and the win screen already dealt with.
    onEnd.Raise();
}

void MissionLevel::ShowWinMenu() {
    if (auto* win = engine::FindObjectOfType<UI::MissionWinLevel>())
        win->ShowWinMenu(prizeIds, false);
    else
        engine::Log::Warning("The scene has no win screen to show");
}

void MissionLevel::OnLostMission() {
    if (_isLevelCompleted || _isLevelLosted)
        return;
    Report("mission_lost", "daily_lost");
    // Set before the delay begins, so a death after the countdown has run out cannot start a
    // second restart.
    _isLevelLosted = true;
    StartRoutine(RestartAfterDelay());
}

engine::Routine MissionLevel::RestartAfterDelay() {
    // A routine of this component: it ends without acting when the level goes during the wait.
    co_await engine::WaitForSeconds{restartLevelDelay};
    if (auto* switcher = Management::LevelSwitchManager::instance())
        switcher->RestartCurrentScene();
}

} // namespace Levels

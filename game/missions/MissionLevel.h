#pragma once
// The root component of every mission and daily level template. At creation it hides the HUD controls the
// level excludes and listens to its countdown and collect zone; at start it listens to the player's death.
// The first win or loss decides the level: a win logs it, raises the progress (or, in the daily mission,
// starts the one-day cooldown), opens the win screen and raises onEnd; a loss logs it and restarts the scene
// after restartLevelDelay seconds of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/sandbox/ToolBook.h"

#include <vector>

namespace Levels {

class CollectTrigger;
class LevelTimer;

class MissionLevel : public engine::Behaviour {
public:
    // Raised once per won mission or daily mission, as the last step of the win.
    static inline engine::Event<> onEnd;

    // Level data.
    bool closeToolBook = false; // lock the tool book and hide the blocks-menu button
    bool closeJumpButton = false;
    bool closeItemMenu = false;         // hide the blocks-menu button
    bool openAllItems = false;          // every item unlocked for this scene only
    bool _setBookActionAtStart = false; // put the tool book into _bookAction when the level starts
    Items::Tools::ToolBook::BookAction _bookAction = Items::Tools::ToolBook::BookAction::Spawn;
    engine::Ref<LevelTimer> _timer;
    engine::Ref<CollectTrigger> collector;
    std::vector<int> prizeIds; // catalogue ids offered on the win screen
    float restartLevelDelay = 5;

    bool isLevelCompleted() const { return _isLevelCompleted; }
    bool isLevelLosted() const { return _isLevelLosted; }

    // The level's prizes; in the daily mission two distinct closed items drawn at random instead (all of
    // them when fewer than two are closed). The win offers prizeIds either way.
    std::vector<int> GetPrizeIds() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void OpenPrizes();
    virtual void OnLostMission();
    virtual void OnCompleteMission();
    // The scene's active win screen shows prizeIds; false when the scene has none (logged).
    void ShowWinMenu();

    bool _isLevelCompleted = false;
    bool _isLevelLosted = false;

private:
    engine::Routine RestartAfterDelay();

    engine::Ref<engine::GameObject> _player; // whose death was subscribed at start
};

} // namespace Levels

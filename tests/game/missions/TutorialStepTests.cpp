/*
 * Drives the tutorial steps by walking, raised control events and game time, and reads their
 * progress from which hints are shown. The fixture keeps the hint objects, hidden at first, in one
 * list that a test hands to its step, so Shown() sees what the step switches. Steps made by
 * StepAhead lie in a zone in front of the player and start when WalkIn teleports the player there;
 * the controls are then raised in order, and Run lets timed hints expire.
 */
#include "tests/support/MissionWorld.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/missions/EnterCarTutorial.h"
#include "game/missions/MoveObjectsTutorial.h"
#include "game/missions/MoveTutorial.h"
#include "game/missions/SpawnTutorial.h"
#include "game/missions/TutorialComplete.h"
#include "game/ui/BlocksMenu.h"
#include "kit/controls/Joystick.h"
#include "kit/controls/TouchButton.h"

#include <string>
#include <vector>

namespace {
using Step = TutorialTrigger::TutorialStep;

// The steps' hints and controls as plain objects; the tests press the controls by raising their events.
struct TutorialSteps : MissionWorld {
    engine::MemoryPrefStore prefs;
    TutorialHints::ObjectList hints;

    TutorialSteps() { engine::Prefs::SetStore(&prefs); }
    // Prefs was given the address of a member, so it must let go of it before that member is
    // destroyed. The time scale is global as well and is reset because a test here changes it.
    ~TutorialSteps() override {
        engine::Prefs::SetStore(nullptr);
        engine::Time::SetTimeScale(1);
    }

    // Appends hidden hints and returns the whole list, so a second call within one test would add
    // to the hints of the first.
    TutorialHints::ObjectList& Hints(int count) {
        for (int k = 0; k < count; ++k) {
            auto& hint = engine::GameObject::Create("Hint" + std::to_string(k));
            hint.SetActive(false);
            hints.emplace_back(&hint);
        }
        return hints;
    }
    // Which hints are shown, as a string of 0 and 1.
    std::string Shown() const {
        std::string shown;
        for (const auto& hint : hints)
            shown += hint->activeSelf() ? '1' : '0';
        return shown;
    }
    template <class T> static T& Control(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<T>();
    }
    template <class T> T& StepAhead(float z = 4) { return Zone<T>("Step", {0, 1, z}); }
    // The default depth matches StepAhead's, so both calls without arguments meet at the same
    // place.
    void WalkIn(float z = 4) { Teleport({0, 0.05f, z}); }
};
} // namespace

TEST_F(TutorialSteps, AStepFiresOnceForThePlayerAndNeverForOtherColliders) {
    StepAhead<TutorialComplete>();
    Crate("Crate", {0, 1.5f, 4});
    Run(1);
    EXPECT_EQ(engine::Prefs::GetInt("Tutorial", 0), 0) << "a crate does not use the step up";
    WalkIn();
    EXPECT_EQ(engine::Prefs::GetInt("Tutorial", 0), 1);
    // Back at 0, a second firing would show, as it would write 1 again. The player moves out to -4
    // first, so that the next WalkIn is a real new entry.
    engine::Prefs::SetInt("Tutorial", 0);
    Teleport({0, 0.05f, -4});
    WalkIn();
    EXPECT_EQ(engine::Prefs::GetInt("Tutorial", 0), 0) << "a second entry starts nothing";
}

TEST(TutorialStepNames, AreTheNamesAnalyticsReceives) {
    // The enumerator delete_ needs its underscore because delete is a C++ keyword; the reported
    // name goes without it.
    const std::pair<Step, const char*> names[] = {
        {Step::spawn, "spawn"},         {Step::shoot, "shoot"},
        {Step::delete_, "delete"},      {Step::moveObjects, "moveObjects"},
        {Step::moveToCar, "moveToCar"}, {Step::sitInCar, "sitInCar"},
        {Step::complete, "complete"},
    };
    for (const auto& [step, name] : names)
        EXPECT_EQ(TutorialTrigger::StepName(step), name);
}

TEST_F(TutorialSteps, TheJoystickTouchedTwiceShowsTheJumpHintOnceAndPausedTimeStretchesTheWait) {
    auto& move = Control<MoveTutorial>("Move");
    move._handTutorials = Hints(2);
    auto& stick = Control<kit::Joystick>("Joystick");
    auto& jump = Control<kit::TouchButton>("JumpButton");
    jump.gameObject().SetActive(false);
    move._joystick = &stick;
    move._jumpBtn = &jump;
    Run(0.1f);
    EXPECT_EQ(Shown(), "10");
    stick.onTouchDown.Raise();
    EXPECT_EQ(Shown(), "00");
    // The first touch has started the 2 s wait. At scale 0 the three seconds add nothing to it.
    // Then 1 s, the second touch and 0.9 s make 1.9 s, still too short, and another 0.2 s makes
    // 2.1 s, which brings up the jump hint and the button.
    engine::Time::SetTimeScale(0);
    Run(3);
    EXPECT_EQ(Shown(), "00") << "the 2 s stand still while the game is paused";
    engine::Time::SetTimeScale(1);
    Run(1);
    stick.onTouchDown.Raise();
    Run(0.9f);
    EXPECT_EQ(Shown(), "00");
    Run(0.2f);
    EXPECT_EQ(Shown(), "01");
    EXPECT_TRUE(jump.gameObject().activeSelf());
    // A wait begun by the second touch would have run out 2 s after it; 1.1 + 2.5 = 3.6 s cover
    // that moment.
    Run(2.5f);
    EXPECT_EQ(Shown(), "01") << "the second touch started no second wait";
    jump.onTouchDown.Raise();
    EXPECT_EQ(Shown(), "00");
}

TEST_F(TutorialSteps, TheSpawnStepWaitsForItemFifteenBeforeItsExitWorks) {
    auto& spawn = StepAhead<SpawnTutorial>();
    spawn._handTutorials = Hints(5);
    auto& open = Control<engine::Button>("OpenBlocksMenu");
    auto& exit = Control<engine::Button>("BlocksMenuExit");
    auto& use = Control<kit::TouchButton>("ShootButton");
    open.gameObject().SetActive(false);
    spawn._itemsMenuButton = &open;
    spawn._blocksMenuExitButton = &exit;
    spawn._shootButton = &use;
    WalkIn();
    EXPECT_EQ(Shown(), "10000");
    EXPECT_TRUE(open.gameObject().activeSelf());
    open.onClick.Invoke();
    EXPECT_FALSE(open.gameObject().activeSelf());
    EXPECT_FALSE(exit.enabled());
    UI::BlocksMenu::onPickItem.Raise(3);
    EXPECT_EQ(Shown(), "01000") << "another item moves nothing on";
    EXPECT_FALSE(exit.enabled());
    UI::BlocksMenu::onPickItem.Raise(15);
    // The repeated pick must not skip a hint: the third one is still showing afterwards.
    UI::BlocksMenu::onPickItem.Raise(15);
    EXPECT_EQ(Shown(), "00100");
    EXPECT_TRUE(exit.enabled());
    exit.onClick.Invoke();
    use.onTouchDown.Raise();
    EXPECT_EQ(Shown(), "00001");
    Run(5.1f);
    EXPECT_EQ(Shown(), "00000");
}

TEST_F(TutorialSteps, ASpawnStepGoneBeforeItsPickLeavesNoListenerOnTheMenu) {
    auto& spawn = StepAhead<SpawnTutorial>();
    spawn._handTutorials = Hints(5);
    auto& open = Control<engine::Button>("OpenBlocksMenu");
    // Only the open button is wired here; the step gets through the click that adds its listener
    // without the other two.
    spawn._itemsMenuButton = &open;
    // onPickItem is static and outlives any step, so the test compares with the count taken
    // beforehand instead of expecting zero.
    const int before = UI::BlocksMenu::onPickItem.Count();
    WalkIn();
    open.onClick.Invoke();
    EXPECT_EQ(UI::BlocksMenu::onPickItem.Count(), before + 1);
    engine::Destroy(spawn.gameObject());
    Run(0.1f);
    EXPECT_EQ(UI::BlocksMenu::onPickItem.Count(), before);
    UI::BlocksMenu::onPickItem.Raise(15);
    EXPECT_EQ(Shown(), "01000") << "the gone step touches no hint";
}

TEST_F(TutorialSteps, TheMoveObjectsStepTakesOnlyItsFirstClick) {
    auto& carry = StepAhead<MoveObjectsTutorial>();
    carry._handTutorials = Hints(2);
    auto& change = Control<engine::Button>("ChangeActionButton");
    auto& use = Control<kit::TouchButton>("ShootButton");
    change.SetEnabled(false); // as the delete step left it
    carry._changeActionButton = &change;
    carry._shootButton = &use;
    WalkIn();
    EXPECT_EQ(Shown(), "10");
    EXPECT_TRUE(change.enabled());
    EXPECT_FALSE(use.enabled());
    change.onClick.Invoke();
    EXPECT_EQ(Shown(), "01");
    EXPECT_FALSE(change.enabled());
    EXPECT_TRUE(use.enabled());
    // Both buttons are set opposite to what the first click left, so a handler that ran again
    // would flip them and be caught.
    change.SetEnabled(true); // should anything enable it again
    use.SetEnabled(false);
    change.onClick.Invoke();
    EXPECT_EQ(Shown(), "01");
    EXPECT_TRUE(change.enabled());
    EXPECT_FALSE(use.enabled());
    Run(3.1f);
    EXPECT_EQ(Shown(), "00");
}

TEST_F(TutorialSteps, TheCarStepFollowsItsButtonsInOrder) {
    auto& drive = StepAhead<EnterCarTutorial>();
    drive._handTutorials = Hints(5);
    auto& sign = engine::GameObject::Create("Sign");
    drive._hideObjs = {&sign};
    std::vector<kit::TouchButton*> buttons;
    for (const char* name : {"Enter", "Gas", "Brake", "Right", "Left"}) {
        buttons.push_back(&Control<kit::TouchButton>(name));
        drive._buttons.emplace_back(buttons.back());
    }
    WalkIn();
    EXPECT_EQ(Shown(), "10000");
    buttons[1]->onTouchDown.Raise(); // gas before getting in
    EXPECT_EQ(Shown(), "10000");
    // Press k hides hint k and shows hint k + 1, so the first press turns 10000 into 01000. The
    // fifth has no successor and leaves every hint hidden.
    const char* after[] = {"01000", "00100", "00010", "00001", "00000"};
    for (size_t k = 0; k < buttons.size(); ++k) {
        buttons[k]->onTouchDown.Raise();
        EXPECT_EQ(Shown(), after[k]) << "after button " << k;
    }
    EXPECT_FALSE(sign.activeSelf());
    // Pressing the first button again after the end must not restart the sequence.
    buttons[0]->onTouchDown.Raise();
    EXPECT_EQ(Shown(), "00000");
}

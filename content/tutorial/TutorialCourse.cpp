/*
 * Builds the tutorial's walled lane and road, sets the lesson volumes along it and wires each to
 * its HUD controls, hints and props. BuildTutorialCourse places the course root first, then the
 * walls, then the lessons in the order the player meets them, and hides controls that belong to
 * later lessons as it goes. Positions are local to the root, with z growing along the way. Helpers
 * for lookups and hiding pass null along, so a missing control leaves its part unwired while the
 * rest is still built.
 */
#include "content/tutorial/TutorialCourse.h"

#include "content/levels/LevelKit.h"
#include "content/templates/Shapes.h"
#include "content/tutorial/TutorialHints.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/missions/DeleteTutorial.h"
#include "game/missions/EndLevelTrigger.h"
#include "game/missions/EnterCarTutorial.h"
#include "game/missions/MoveObjectsTutorial.h"
#include "game/missions/MoveToCarTutorial.h"
#include "game/missions/MoveTutorial.h"
#include "game/missions/ShootTutorial.h"
#include "game/missions/SpawnTutorial.h"
#include "game/missions/TutorialComplete.h"
#include "game/missions/TutorialRaceLevel.h"
#include "kit/controls/ControlRig.h"
#include "kit/controls/Joystick.h"
#include "kit/controls/TouchButton.h"

#include <initializer_list>
#include <string>

namespace content::tutorial {

namespace {
using engine::GameObject;
using engine::Vector3;
using levels::Block;
using Step = TutorialTrigger::TutorialStep;
using TutorialHints::ObjectList;
namespace colors = levels::colors;

// This and the lengths below are in the course's own space, whose root stands at world z -60: the
// road start at 56 is world -4, and its end at 118 is world 58. The full lane is 9 wide, the full
// road 14.
constexpr float kLane = 4.5f; // half-width of the walled lane
constexpr float kRoad = 7.0f; // half-width of the road
constexpr float kRoadStart = 56;
constexpr float kRoadEnd = 118; // the barrier the car stops at
constexpr float kWallHeight = 2.5f;

// Null when the object is absent or has no Button; ObjectOf and Hide below accept that null.
engine::Button* HudButton(const char* name) {
    auto* object = GameObject::Find(name);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

GameObject* ObjectOf(engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

void Hide(GameObject* object) {
    if (object)
        object->SetActive(false);
}

// Hints are numbered by the list's size before each is added, so "MoveHint" gives MoveHint0,
// MoveHint1 and so on. The list keeps the order written at the call.
ObjectList Hints(engine::RectTransform& canvas, const std::string& prefix,
                 std::initializer_list<Hint> hints) {
    ObjectList list;
    for (const Hint& hint : hints)
        list.emplace_back(&MakeHint(canvas, prefix + std::to_string(list.size()), hint));
    return list;
}

// A step volume across the way at `z`, `width` metres wide.
template <class T> T& StepVolume(GameObject& course, Step step, float z, float width, float depth = 2) {
    // The volume is a child of the course, so z counts from the lane's start. Callers pass the
    // full width of the lane or road, which leaves no way round it.
    auto& go = GameObject::Create(std::string(TutorialTrigger::StepName(step)) + "Step", &course.transform());
    go.transform().SetLocalPosition({0, 0, z});
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize({width, 3, depth});
    // Half the box's height, so the volume reaches from the ground to 3 up.
    box.SetCenter({0, 1.5f, 0});
    // A trigger reports the player without blocking the way; without this the volume would be a
    // wall.
    box.SetIsTrigger(true);
    // A pale line across the way marks where the lesson starts; it is drawn only.
    AddShape(go, "StepLine", engine::PrimitiveType::Box, {0.95f, 0.93f, 0.75f, 1}, {0, 0.01f, 0},
             {width - 0.6f, 0.02f, 0.4f});
    auto& tutorial = go.AddComponent<T>();
    // Set after AddComponent returns, so T can't count on its step while it is being added.
    tutorial._tutorialStep = step;
    return tutorial;
}

// Takes a position in the course's space but hands Instantiate a world one: a crate at z 34 lands
// at world -26. Adding the offset alone is enough because the course is neither turned nor scaled.
// Null when no such template is registered.
GameObject* Place(GameObject& course, const char* templateName, Vector3 position) {
    auto* tmpl = engine::Template::Get(templateName);
    const Vector3 world = course.transform().position() + position;
    return tmpl ? engine::Instantiate(*tmpl, world, engine::Quaternion::identity(), &course.transform())
                : nullptr;
}

void Walls(GameObject& course) {
    // With the centre at 59 / 2 - 3 = 26.5, a length of 59 runs from -3, where the back wall
    // stands, to the road's start at 56.
    const float laneLength = kRoadStart + 3;
    for (float side : {-1.0f, 1.0f}) {
        Block(course, "LaneWall", {side * kLane, kWallHeight / 2, laneLength / 2 - 3},
              {0.5f, kWallHeight, laneLength}, colors::stone);
        // Closes the gap where the lane widens into the road: centred at 5.75 and 2.5 wide, it
        // fills from 4.5 to 7 on each side.
        Block(course, "RoadCorner", {side * (kLane + kRoad) / 2, kWallHeight / 2, kRoadStart},
              {kRoad - kLane, kWallHeight, 0.5f}, colors::stone);
        // Runs 14 past the barrier: 118 + 14 - 56 = 76, from 56 to the end wall at 132. That
        // leaves room on foot for the last step and the finish.
        const float roadLength = kRoadEnd + 14 - kRoadStart;
        Block(course, "RoadWall", {side * kRoad, kWallHeight / 2, kRoadStart + roadLength / 2},
              {0.5f, kWallHeight, roadLength}, colors::stone);
    }
    // Bollards across the road's end: a walker passes between them, the car does not.
    for (float x = -kRoad + 0.6f; x < kRoad; x += 1.3f)
        Block(course, "Bollard", {x, 0.5f, kRoadEnd}, {0.35f, 1, 0.35f}, colors::brick);
    Block(course, "BackWall", {0, kWallHeight / 2, -3}, {2 * kLane, kWallHeight, 0.5f}, colors::stone);
    Block(course, "EndWall", {0, kWallHeight / 2, kRoadEnd + 14}, {2 * kRoad, kWallHeight, 0.5f},
          colors::stone);
    // Centred at half its thickness, so it lies on the ground with its top at 0.04. It ends at the
    // barrier.
    Block(course, "Road", {0, 0.02f, (kRoadStart + kRoadEnd) / 2}, {8, 0.04f, kRoadEnd - kRoadStart},
          {0.25f, 0.25f, 0.28f, 1});
}
} // namespace

GameObject& BuildTutorialCourse() {
    auto& course = GameObject::Create("TutorialCourse");
    // Must come before anything is placed: Place adds the course's position once, when it spawns,
    // to find the world position.
    course.transform().SetLocalPosition({0, 0, kTutorialStart.z});
    Walls(course);

    // Without a control rig the course is still built; the lessons then get no joystick, shoot
    // button or car controls.
    auto* rig = engine::FindObjectOfType<kit::ControlRig>();
    kit::TouchButton* shoot = rig ? rig->shootButton.get() : nullptr;
    engine::Button* openBlocks = HudButton("OpenBlocksMenu");
    engine::Button* openWeapons = HudButton("OpenWeaponMenu");
    engine::Button* changeAction = HudButton("ChangeActionButton");
    auto& canvas = MakeHintCanvas();

    // Walk and jump, from the start.
    auto& move = GameObject::Create("MoveTutorial", &course.transform()).AddComponent<MoveTutorial>();
    move._handTutorials = Hints(canvas, "MoveHint",
                                {{"Drag the joystick to walk (or use W A S D)", "Joystick"},
                                 {"Tap Jump to jump (or press Space)", "JumpButton"}});
    if (rig) {
        move._joystick = rig->joystick;
        move._jumpBtn = rig->jumpButton;
        // Jump is out of sight at first while the joystick stays; the lesson holds a reference to
        // both.
        Hide(ObjectOf(rig->jumpButton.get()));
    }

    // Spawn a crate with the tool book.
    auto& spawn = StepVolume<SpawnTutorial>(course, Step::spawn, 8, 2 * kLane);
    // The second text in each entry names the UI object to frame. The last hint names none, so
    // MakeHint gives it a strip without a frame.
    spawn._handTutorials = Hints(canvas, "SpawnHint",
                                 {{"Open the blocks menu (B)", "OpenBlocksMenu"},
                                  {"Pick the crate", "Item15", HintPlace::Menu},
                                  {"Close the menu", "BlocksMenuExit", HintPlace::Menu},
                                  {"Tap Use to put the crate down", "ShootButton"},
                                  {"Well done! Walk on", ""}});
    spawn._itemsMenuButton = openBlocks;
    spawn._blocksMenuExitButton = HudButton("BlocksMenuExit");
    spawn._shootButton = shoot;
    // Hidden after its pointer has been stored, so the lesson keeps hold of the button. The frame
    // of the hint for it shows only while the button is active.
    Hide(ObjectOf(openBlocks));

    // Pick a weapon; an invisible wall holds the way until the menu is left.
    auto& weapons = StepVolume<ShootTutorial>(course, Step::shoot, 16, 2 * kLane);
    weapons._handTutorials = Hints(canvas, "ShootHint",
                                   {{"Open the weapon menu (G)", "OpenWeaponMenu"},
                                    {"Pick a weapon", "Item4", HintPlace::Menu},
                                    {"Close the menu", "WeaponMenuExit", HintPlace::Menu},
                                    {"Tap Use to shoot. The way is open!", "ShootButton"}});
    weapons._weaponMenuBtn = openWeapons;
    weapons._weaponExitBtn = HudButton("WeaponMenuExit");
    // A collider with nothing to draw, 4 beyond the far edge of the step volume (15 to 17), so the
    // lesson has begun before the player meets it. It isn't a trigger, so it blocks.
    auto& blocker = GameObject::Create("HiddenCollision", &course.transform());
    blocker.transform().SetLocalPosition({0, 1.5f, 21});
    blocker.AddComponent<engine::BoxCollider>().SetSize({2 * kLane, 3, 0.5f});
    weapons.hiddenCollision = &blocker;
    Hide(ObjectOf(openWeapons));
    for (float x : {-2.5f, 2.5f})
        Place(course, "Ball", {x, 0.05f, 25});

    // Delete crates, then move them, with the book's action button.
    auto& erase = StepVolume<DeleteTutorial>(course, Step::delete_, 28, 2 * kLane);
    erase._handTutorials = Hints(canvas, "DeleteHint",
                                 {{"Tap the action button to delete (R)", "ChangeActionButton"},
                                  {"Aim at a crate and tap Use to delete it", "ShootButton"}});
    erase._hideObjs = {ObjectOf(openWeapons)}; // a weapon would take the book out of the hand
    erase._changeActionButton = changeAction;
    erase._shootButton = shoot;
    Hide(ObjectOf(changeAction));
    // Set beyond the volume at 28, so the crates lie ahead of the player when the lesson starts.
    for (float x : {-2.5f, 0.0f, 2.5f})
        Place(course, "Crate", {x, 0.05f, 34});

    auto& carry = StepVolume<MoveObjectsTutorial>(course, Step::moveObjects, 40, 2 * kLane);
    carry._handTutorials = Hints(canvas, "MoveObjectsHint",
                                 {{"Tap the action button again to move (R)", "ChangeActionButton"},
                                  {"Hold Use on a crate and look around to carry it", "ShootButton"}});
    // The same action button as in the delete lesson, tapped once more; it was hidden there and
    // needs no second hiding here.
    carry._changeActionButton = changeAction;
    carry._shootButton = shoot;
    for (float x : {-1.5f, 1.5f})
        Place(course, "Crate", {x, 0.05f, 46});

    // The car behind a gate that opens on the way to it.
    auto& gate = Block(course, "CarGate", {0, kWallHeight / 2, kRoadStart}, {2 * kLane, kWallHeight, 0.5f},
                       colors::brick);
    // Stands behind the closed gate, in the middle of the sitInCar volume further down.
    GameObject* car = Place(course, "Car", {0, 0.05f, 64});
    auto& toCar = StepVolume<MoveToCarTutorial>(course, Step::moveToCar, 52, 2 * kLane);
    GameObject* enterButton = rig ? ObjectOf(rig->enterVehicleButton.get()) : nullptr;
    // The weapon button is in this list because the delete lesson lists it among the objects to
    // hide; here it comes back along with the car and its button.
    toCar._showObjs = {car, enterButton, ObjectOf(openWeapons)};
    toCar._hideObjs = {&gate};
    // Hidden once the list above holds it. A null car, from a missing template, is passed over.
    Hide(car);
    Hide(enterButton);

    // Left of the middle: seen from the lane, the finish far down the road stands beside it, not behind it.
    auto& driveSign = levels::FloatingLabel(course, "DriveSign", "DRIVE", {-3.5f, 3.3f, 70}, 4);
    // Spans the road's full width and, at 9 deep, runs from 59.5 to 68.5 round the car at 64.
    auto& drive = StepVolume<EnterCarTutorial>(course, Step::sitInCar, 64, 2 * kRoad, 9);
    drive._hideObjs = {&driveSign.gameObject()};
    drive._handTutorials =
        Hints(canvas, "CarHint",
              {{"Tap Car to get in (E)", "EnterVehicleButton"},
               {"Hold Gas to drive (W)", "GasButton"},
               {"Brake slows down, then backs up (S)", "BrakeButton"},
               {"Steer right (D)", "RightButton"},
               {"Steer left (A). At the barrier, tap Car again to get out", "LeftButton"}});
    // In the same order as the five hints above: car, gas, brake, right, left. Keep the two lists
    // matched when adding or moving an entry.
    if (rig)
        drive._buttons = {rig->enterVehicleButton, rig->gasButton, rig->brakeButton, rig->rightButton,
                          rig->leftButton};

    // On foot through the barrier's gap: the tutorial is done, and the finish wins the race.
    StepVolume<TutorialComplete>(course, Step::complete, kRoadEnd + 4, 2 * kRoad);
    auto& race = GameObject::Create("TutorialRace", &course.transform());
    auto& level = race.AddComponent<Levels::TutorialRaceLevel>();
    // At 126, past the complete step's volume (121 to 123) and short of the end wall at 132, so a
    // player walking on from the barrier meets the step first.
    level._levelTrigger = &levels::Finish(race, {0, 0, kRoadEnd + 8});
    level.prizeIds = {5}; // the revolver
    return canvas.gameObject();
}

} // namespace content::tutorial

/*
 * Exercises the tool book in the sandbox, partly through the HUD buttons and partly by calling the
 * book directly. A typical test launches the sandbox, takes the book through the blocks menu,
 * chooses a crate or aims the camera at one, and steps a frame so that the preview, the highlight
 * or the grab is up to date before the check. The fixture listens to the book's static hand events
 * and the menu's pick event, so tests can also check how often and in what order they are raised.
 */
#include "content/templates/PlayerScriptHooks.h"
#include "content/ui/ActionIcons.h"
#include "engine/app/ScriptHooks.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/ui/Image.h"
#include "game/hub/GameHub.h"
#include "game/sandbox/CharacterWeaponHandler.h"
#include "game/sandbox/ConstructionObject.h"
#include "game/sandbox/PreviewObject.h"
#include "game/sandbox/ToolBook.h"
#include "game/ui/BlocksMenu.h"
#include "game/ui/ItemButton.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"
#include "tests/content/SandboxScenario.h"

namespace {

using ConstructionSystem::ConstructionObject;
using Items::Tools::ToolBook;
using Action = ToolBook::BookAction;

// Index of the crate in the catalogue; its menu tile, Item15, carries the same number.
constexpr int kCrate = 15;

struct ToolBookTest : SandboxScenario {
    int inHands = 0, outHands = 0;
    // Starts at -2 because -1 already means that the book holds nothing. A value still at -2 shows
    // that no pick event arrived.
    int bookIdAtPick = -2;
    void CountIn() { ++inHands; }
    void CountOut() { ++outHands; }
    // Reads the book while the event is being raised, which is what reveals whether the choice is
    // made before or after it.
    void OnPick(int) { bookIdAtPick = book().objectInHandsId(); }

    // Subscribes before a scene is loaded, so raises during scene start are counted too.
    ToolBookTest() {
        content::InstallScriptHooks(); // the camera's aim, as scripts have it
        ToolBook::onInHands.Add(this, &ToolBookTest::CountIn);
        ToolBook::onOutHands.Add(this, &ToolBookTest::CountOut);
        UI::BlocksMenu::onPickItem.Add(this, &ToolBookTest::OnPick);
    }
    // The events are static and outlive the fixture, so every Add above needs its Remove here;
    // otherwise a later raise would call into a destroyed object.
    ~ToolBookTest() override {
        ToolBook::onInHands.Remove(this, &ToolBookTest::CountIn);
        ToolBook::onOutHands.Remove(this, &ToolBookTest::CountOut);
        UI::BlocksMenu::onPickItem.Remove(this, &ToolBookTest::OnPick);
    }

    static ToolBook& book() { return *engine::FindObjectOfType<ToolBook>(true); }
    static const ConstructionObject* crate() {
        return dynamic_cast<const ConstructionObject*>(GameHub::itemHandler()->GetItems()[kCrate].objectItem);
    }
    static engine::Transform& camera() { return engine::Camera::main()->transform(); }
    // False both when there is no preview and when there is one that is switched off.
    static bool PreviewShown() {
        return book().previewObject() && book().previewObject()->gameObject().activeSelf();
    }
    // Opens the blocks menu (the book comes into the hands in Spawn) and closes it again.
    void TakeBook() {
        ASSERT_TRUE(Tap("OpenBlocksMenu"));
        ASSERT_TRUE(Tap("BlocksMenuExit"));
        Step();
    }
    // A crate standing in front of the player, with the camera aimed at it.
    ConstructionObject& CrateAhead() {
        auto* object = engine::Instantiate(crate(), {0, 0, 5}, engine::Quaternion::identity());
        // The crate settles before the camera is aimed half a unit above its position. The last
        // frame lets the new aim take effect before the caller reads the book.
        Step(30);
        engine::ScriptHooks::aim(object->transform().position() + engine::Vector3{0, 0.5f, 0});
        Step();
        return *object;
    }
    static float OutlineWidth(ConstructionObject& object) { return object.outline->outlineWidth; }
};

} // namespace

// The kit activates its entries once at scene start so their components get created; that is not the book
// coming into the hands, so the HUD hears nothing of it.
TEST_F(ToolBookTest, AtSceneStartTheBookIsOutOfTheHandsWithoutARaiseAndItsPanelHidden) {
    LaunchSandbox();
    EXPECT_FALSE(book().isInHands());
    EXPECT_EQ(inHands, 0);
    EXPECT_EQ(outHands, 0);
    EXPECT_EQ(Shown("ToolBookPanel"), nullptr);
    EXPECT_EQ(book().currentAction(), Action::Spawn);
}

TEST_F(ToolBookTest, OpeningTheBlocksMenuWithAWeaponInTheHandsTakesTheBookInSpawn) {
    LaunchSandbox();
    player().GetComponent<Character::CharacterWeaponHandler>()->SetNewWeapon(WeaponId("Pistol"));
    Step(20);
    ASSERT_EQ(rightHand()->itemName, "Pistol");
    // Set to Move first, so the Spawn seen after the tap must come from opening the menu and is
    // not left from the start.
    book().SetAction(Action::Move);
    ASSERT_TRUE(Tap("OpenBlocksMenu"));
    EXPECT_EQ(rightHand()->itemName, "ToolBook");
    EXPECT_EQ(book().currentAction(), Action::Spawn);
    EXPECT_EQ(inHands, 1);
    ASSERT_TRUE(Tap("BlocksMenuExit"));
    EXPECT_NE(Shown("ToolBookPanel"), nullptr);
}

TEST_F(ToolBookTest, APickRaisesTheEventBeforeTheBookHoldsTheObjectAndItsTileIsSelectedNextTime) {
    LaunchSandbox();
    ASSERT_TRUE(Tap("OpenBlocksMenu"));
    // The tiles need not be there as soon as the menu opens, so the tap waits for this one.
    ASSERT_TRUE(RunUntil([] { return Shown("Item15") != nullptr; }, 5));
    ASSERT_TRUE(Tap("Item15"));
    // During the event the book still held nothing; id 15 is in it only afterwards.
    EXPECT_EQ(bookIdAtPick, -1);
    EXPECT_EQ(book().objectInHandsId(), kCrate);
    ASSERT_TRUE(Tap("BlocksMenuExit"));
    ASSERT_TRUE(Tap("OpenBlocksMenu"));
    ASSERT_TRUE(RunUntil([] { return Shown("Item15") != nullptr; }, 5));
    EXPECT_TRUE(Shown("Item15")->GetComponent<UI::ItemButton>()->isSelected());
}

TEST_F(ToolBookTest, ANewChoiceReplacesThePreviewAndNoneClearsIt) {
    LaunchSandbox();
    TakeBook();
    book().SetConstructionObject(crate());
    engine::Ref<ConstructionSystem::PreviewObject> first = book().previewObject();
    ASSERT_TRUE(first);
    // The same crate is chosen again: even an unchanged choice builds a new preview, and the frame
    // after it lets the old one go.
    book().SetConstructionObject(crate());
    Step();
    EXPECT_FALSE(first) << "the old ghost is gone";
    ASSERT_NE(book().previewObject(), nullptr);
    EXPECT_EQ(book().objectInHandsId(), kCrate);
    book().SetConstructionObject(nullptr);
    Step();
    EXPECT_EQ(book().previewObject(), nullptr);
    EXPECT_EQ(book().objectInHandsId(), -1);
}

TEST_F(ToolBookTest, ACrateBetweenTheCameraAndTheCharacterIsLookedPast) {
    LaunchSandbox();
    TakeBook();
    book().SetConstructionObject(crate());
    auto& ahead = CrateAhead();
    player().cameraController()->collisionLayerMask = 0; // the camera stays behind the crate below
    const auto& eye = camera();
    // The offset to the character projected on the view direction gives its distance along the
    // line of sight. Half of it puts the second crate between the two: with the character 4 units
    // ahead, the crate stands at 2.
    const float toCharacter =
        engine::Vector3::Dot(player().transform().position() - eye.position(), eye.forward());
    // Lowered by half a unit so that the line of sight passes through the crate's body and not
    // along its base.
    auto* behind = engine::Instantiate(
        crate(), eye.position() + eye.forward() * (toCharacter * 0.5f) - engine::Vector3{0, 0.5f, 0},
        engine::Quaternion::identity());
    // Kinematic, so gravity does not pull it out of the line of sight.
    behind->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Step();
    EXPECT_LT(engine::Vector3::Distance(book().previewObject()->transform().position(),
                                        ahead.transform().position()),
              1.2f)
        << "the ghost stands at the crate ahead";
    // The crate in between has to be passed over for the aimed object as well as for the preview.
    book().SetAction(Action::Destroy);
    Step();
    EXPECT_EQ(book().aimObject(), &ahead);
}

TEST_F(ToolBookTest, ALookRayThatHitsNothingPutsThePreviewFiveUnitsAheadFacingTheCamera) {
    LaunchSandbox();
    TakeBook();
    book().SetConstructionObject(crate());
    engine::ScriptHooks::aim(camera().position() + engine::Vector3{0, 30, 10}); // up at the sky
    Step();
    const auto expected = camera().position() + camera().forward() * 5;
    EXPECT_LT(engine::Vector3::Distance(book().previewObject()->transform().position(), expected), 1e-3f);
    const auto towards = book().previewObject()->transform().forward();
    EXPECT_NEAR(towards.y, 0, 1e-4f) << "the ghost turns about the vertical only";
    // A negative dot product means that the two directions are more than 90 degrees apart.
    EXPECT_LT(engine::Vector3::Dot(towards, camera().forward()), 0) << "it faces the camera";
}

TEST_F(ToolBookTest, TheActionButtonStepsTheActionsWithTheirIconsAndThePreviewShowsOnlyInSpawn) {
    LaunchSandbox();
    TakeBook();
    book().SetConstructionObject(crate());
    auto* icon = Shown("ActionIcon")->GetComponent<engine::Image>();
    const auto icons = content::ui::ActionIcons();
    EXPECT_EQ(icon->sprite, icons[0]);
    // Three taps go once round the cycle and end in Spawn again. The number of an action is also
    // its index in the icon list.
    for (Action expected : {Action::Destroy, Action::Move, Action::Spawn}) {
        ASSERT_TRUE(Tap("ChangeActionButton"));
        EXPECT_EQ(book().currentAction(), expected);
        EXPECT_EQ(icon->sprite, icons[static_cast<size_t>(expected)]);
        EXPECT_EQ(PreviewShown(), expected == Action::Spawn);
    }
    book().SetAction(Action::Spawn); // the same action: nothing changes
    EXPECT_TRUE(PreviewShown());
    player().inventory()->EmptyRightHand();
    Step();
    EXPECT_EQ(icon->sprite, content::ui::BookIcon()) << "the button's own look returns";
    EXPECT_FALSE(PreviewShown());
    // Stepping through the actions raised nothing; only putting the book away did, and once.
    EXPECT_EQ(outHands, 1);
}

TEST_F(ToolBookTest, TheAimedObjectIsHighlightedOutsideSpawnUntilTheBookIsPutAway) {
    LaunchSandbox();
    TakeBook();
    auto& target = CrateAhead();
    EXPECT_EQ(book().aimObject(), nullptr) << "no highlight in Spawn";
    book().SetAction(Action::Destroy);
    Step();
    EXPECT_EQ(book().aimObject(), &target);
    EXPECT_GT(OutlineWidth(target), 0);
    // The outline belongs to the crate and not to the book, so it would stay lit if the book did
    // not clear it on leaving the hands.
    player().inventory()->EmptyRightHand();
    Step();
    EXPECT_EQ(book().aimObject(), nullptr);
    EXPECT_EQ(OutlineWidth(target), 0);
}

TEST_F(ToolBookTest, DestroyDeletesTheAimedObjectAndItsHighlightGoesWithIt) {
    LaunchSandbox();
    TakeBook();
    // Held as a Ref because the crate is destroyed during the test, and a plain reference could
    // not be checked afterwards.
    engine::Ref<ConstructionObject> target = &CrateAhead();
    book().SetAction(Action::Destroy);
    // The book needs a frame to find its aimed object, which Use then acts on.
    Step();
    book().Use();
    Step(2);
    EXPECT_FALSE(target);
    EXPECT_EQ(book().aimObject(), nullptr);
}

TEST_F(ToolBookTest, AGrabEndsOnlyWithAReleaseInMoveAndKeepsTheMovingLayerUntilThen) {
    LaunchSandbox();
    TakeBook();
    auto& target = CrateAhead();
    book().SetAction(Action::Move);
    Step();
    book().Use();
    EXPECT_EQ(book().moveObject(), &target);
    // The grabbed object sits on layer 18 while it is held and returns to layer 0 with the
    // release.
    EXPECT_EQ(target.gameObject().layer(), 18);
    // Neither the change of action nor a StopUse in Spawn or Destroy may drop the object, so the
    // grab outlasts both rounds.
    for (Action other : {Action::Spawn, Action::Destroy}) {
        book().SetAction(other);
        book().StopUse();
        EXPECT_EQ(book().moveObject(), &target) << "a release outside Move keeps the grab";
    }
    book().SetAction(Action::Move);
    // Turning the view carries the held crate along. More than one unit from its starting point at
    // (0, 0, 5) is the sign of a drag.
    engine::ScriptHooks::look(40, 0);
    Step(30);
    EXPECT_GT(engine::Vector3::Distance(target.transform().position(), {0, 0, 5}), 1.0f) << "it is dragged";
    book().StopUse();
    EXPECT_EQ(book().moveObject(), nullptr);
    EXPECT_EQ(target.gameObject().layer(), 0);
}

TEST_F(ToolBookTest, APressInSpawnPutsTheChosenObjectAtTheLookPointEachTime) {
    LaunchSandbox();
    TakeBook();
    EXPECT_EQ(CountNamed("Crate"), 0);
    book().Use(); // nothing chosen: nothing happens
    book().SetConstructionObject(crate());
    Step();
    // Read before the presses, since a placed crate can change what the look ray hits.
    const auto at = book().previewObject()->transform().position();
    // No frame passes between the presses, yet each must place its own crate, taking the count
    // from 0 to 3.
    for (int i = 0; i < 3; ++i)
        book().Use();
    Step();
    EXPECT_EQ(CountNamed("Crate"), 3);
    for (auto* object : engine::FindObjectsOfType<ConstructionObject>()) {
        if (object->name() == "Crate") {
            // The tolerance leaves room for crates placed together to push each other apart.
            EXPECT_LT(engine::Vector3::Distance(object->transform().position(), at), 1.5f);
        }
    }
}

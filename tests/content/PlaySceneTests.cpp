/*
 * Runs the play scene for some frames and checks the player, the hub, the catalogue and the
 * camera, then walks the player with pushed key events.
 */
#include "tests/support/PlayScene.h"

#include "engine/input/KeyCode.h"
#include "kit/items/Inventory.h"

TEST_F(PlayScene, ThePlayerFromTheTemplateStandsOnTheFloorAndTheHubFindsIt) {
    Step(30);
    ASSERT_TRUE(GameHub::playerInstance);
    EXPECT_TRUE(player().isGrounded());
    EXPECT_NEAR(player().transform().position().y, 0.0f, 0.05f);
    EXPECT_EQ(GameHub::itemHandler(), &catalogue);
    EXPECT_EQ(catalogue.GetItems().size(), kCatalogueSize);
    EXPECT_NE(player().inventory(), nullptr);
    EXPECT_NE(engine::GameObject::Find("MainCamera"), nullptr);
}

TEST_F(PlayScene, HoldingWWalksThePlayerAwayFromWhereItStood) {
    // The start position is read only after these frames, so settling on the floor does not count
    // towards the distance walked.
    Step(30);
    const engine::Vector3 start = player().transform().position();
    engine::Input::Push(engine::InputEvent::KeyDown(engine::KeyCodeFromName("W")));
    Step(60);
    engine::Input::Push(engine::InputEvent::KeyUp(engine::KeyCodeFromName("W")));
    Step();
    EXPECT_GT(engine::Vector3::Distance(player().transform().position(), start), 1.0f);
}

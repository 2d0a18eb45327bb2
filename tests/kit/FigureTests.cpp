/*
 * Checks that a character's figure plays the animation that its situation calls for. One test
 * hands made-up situations straight to the selection function, with no engine at all. The others
 * build a figure on a character in a physics world, change its input, health or held item, run
 * some frames and read the state from the animation player, since the figure follows the character
 * as frames pass.
 */
#include "PhysicalWorld.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "kit/character/CharacterAnimator.h"
#include "kit/character/CharacterFigure.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"

using kit::CharacterAnimator;
using kit::CharacterFigure;

TEST(CharacterAnimator, EachSituationSelectsItsState) {
    using S = CharacterAnimator::Situation;
    struct Case {
        S situation;
        const char* state;
    };
    // The rows fix both the speed bands and the precedence: 0.2 still counts as standing, being
    // airborne for 0.1 s does not yet count as a fall while 1 s does, driving wins over ground
    // speed, and death wins over driving and jumping. Fields within a row must keep the order in
    // which Situation declares them, as designated initialisers require.
    const Case cases[] = {
        {{}, CharacterFigure::kIdle},
        {{.groundSpeed = 0.2f}, CharacterFigure::kIdle},
        {{.groundSpeed = 2.9f}, CharacterFigure::kWalk},
        {{.groundSpeed = 5.9f}, CharacterFigure::kRun},
        {{.jumping = true, .groundSpeed = 6}, CharacterFigure::kJump},
        {{.airborneSeconds = 0.1f, .groundSpeed = 3}, CharacterFigure::kWalk}, // a step off a kerb
        {{.airborneSeconds = 1}, CharacterFigure::kFall},
        {{.driving = true, .groundSpeed = 15}, CharacterFigure::kDrive},
        {{.dead = true, .driving = true, .jumping = true}, CharacterFigure::kDead},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharacterAnimator::StateFor(c.situation), c.state) << c.state;
}

// The order of the members matters: the figure is built onto the character, and only then can the
// search below find the animation player.
struct FigureTest : PhysicalWorld {
    kit::CharacterController& character = Character("Player", {0, 0.05f, 0});
    engine::GameObject& hand = CharacterFigure::Build(character.gameObject(), kit::FigureLook{}, &character);
    engine::AnimationPlayer* player = engine::FindObjectOfType<engine::AnimationPlayer>();

    // The results of the lookups are dereferenced unchecked, so the figure must be built and name
    // must be a joint that can be found from Hips.
    engine::Transform& Joint(const char* name) {
        return *character.transform().Find("Figure")->Find("Hips")->Find(name);
    }
};

TEST_F(FigureTest, TheFigurePlaysIdleWalkRunAndDeadAsTheCharacterDoes) {
    ASSERT_NE(player, nullptr);
    engine.RunFrames(30);
    EXPECT_EQ(player->currentState(), CharacterFigure::kIdle);

    character.moveInput = {0, 1};
    engine.RunFrames(40);
    EXPECT_EQ(player->currentState(), CharacterFigure::kWalk);
    float strides = 0; // the legs swing opposite ways through the cycle
    // The legs are compared before each of 30 frames and the largest difference is kept, because a
    // single sample could fall at the moment they pass each other, when the difference is near
    // zero.
    for (int i = 0; i < 30; ++i, engine.RunFrames(1))
        strides = std::max(strides, std::abs(Joint("LeftLeg").localEulerAngles().x -
                                             Joint("RightLeg").localEulerAngles().x));
    EXPECT_GT(strides, 30.0f);

    character.runInput = true;
    engine.RunFrames(40);
    EXPECT_EQ(player->currentState(), CharacterFigure::kRun);

    // The move and run inputs are still set, so the dead state has to win over running.
    character.health()->DoDamage(1000, {}, nullptr);
    engine.RunFrames(10);
    EXPECT_EQ(player->currentState(), CharacterFigure::kDead);
}

TEST_F(FigureTest, AnItemInTheRightHandIsHeldOutAlongTheCharactersForwardWhileBareHandsHang) {
    // Apart from the name, the mesh is the only difference between the two items, so it is what
    // separates an item that is held out from bare hands.
    auto item = [&](const char* name, bool drawn) -> kit::HoldableItem& {
        auto& go = engine::GameObject::Create(name, &hand.transform());
        if (drawn)
            go.AddComponent<engine::MeshRenderer>().mesh =
                engine::Mesh::Primitive(engine::PrimitiveType::Box);
        auto& holdable = go.AddComponent<kit::HoldableItem>();
        holdable.itemName = name;
        holdable.unlocked = true;
        return holdable;
    };
    auto& pistol = item("Pistol", true);
    item("Hands", false);
    auto& inventory = character.gameObject().AddComponent<kit::Inventory>(); // finds its entries below
    engine.RunFrames(2);
    ASSERT_TRUE(inventory.SwitchRightHand(0));
    engine.RunFrames(30);
    EXPECT_EQ(player->currentState(), CharacterFigure::Holding(CharacterFigure::kIdle));
    const engine::Vector3 aim = pistol.transform().forward();
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.95 allows
    // the pistol to stray about 18 degrees from straight ahead.
    EXPECT_GT(engine::Vector3::Dot(aim, character.transform().forward()), 0.95f) << "points ahead";
    EXPECT_GT(pistol.transform().position().y, 1.1f) << "at chest height, not at the hip";

    ASSERT_TRUE(inventory.SwitchRightHand(1));
    engine.RunFrames(30);
    EXPECT_EQ(player->currentState(), CharacterFigure::kIdle) << "nothing to hold out";
}

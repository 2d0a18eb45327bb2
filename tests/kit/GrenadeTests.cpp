/*
 * Throws grenades in a physics world and follows them from the hand to the blast. A press goes
 * through the inventory to the held grenade, which stays behind as the stack and loses one from
 * its quantity, while a separate object with an Explosion flies off. Tests find that object
 * through Live() and keep it in a Ref, which reads as false once the object is gone.
 */
#include "PhysicalWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "kit/character/CameraController.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Explosion.h"
#include "kit/weapons/Grenade.h"

using namespace engine;
using kit::Explosion;

namespace {
// A thrower at the origin facing +z with a stack of three grenades in its right hand.
struct GrenadeTest : PhysicalWorld {
    // The grenade has to be a child of the thrower before the inventory is added, so this order of
    // declaration must be kept.
    kit::CharacterController& thrower = Character("Thrower", {0, 0.05f, 0});
    // Inside this struct the plain name Grenade means the static helper below, which is why the
    // type is written with its namespace.
    kit::Grenade& grenade = Grenade(thrower.transform());
    kit::Inventory& inventory = thrower.gameObject().AddComponent<kit::Inventory>();

    GrenadeTest() {
        engine.RunFrames(1);
        // An EXPECT, because the ASSERT macros return from the function and so cannot be used in a
        // constructor.
        EXPECT_TRUE(thrower.SwitchRightHand(0));
    }

    static kit::Grenade& Grenade(Transform& hand) {
        auto& go = GameObject::Create("Grenade", &hand);
        go.transform().SetLocalPosition({0, 1.4f, 0.3f});
        auto& grenade = go.AddComponent<kit::Grenade>();
        grenade.itemName = "Grenade";
        grenade.unlocked = true;
        grenade.quantity = grenade.maxQuantity = 3;
        grenade.fuseTime = 1.0f;
        return grenade;
    }
    // A complete press and release. No frame runs in between, so the throw must happen within
    // these calls.
    void Press() {
        inventory.BeginUse();
        inventory.EndUse();
    }
    static std::vector<Explosion*> Live() { return FindObjectsOfType<Explosion>(); }
};
} // namespace

TEST_F(GrenadeTest, AThrownGrenadeFliesAlongTheAimLookingLikeTheHeldOne) {
    auto& look = GameObject::Create("Ball", &grenade.transform()).AddComponent<MeshRenderer>();
    look.mesh = Mesh::Sphere(0.1f);
    Press();
    ASSERT_EQ(Live().size(), 1u);
    Ref<GameObject> thrown = &Live()[0]->gameObject();
    const auto drawn = thrown->GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->mesh, look.mesh);
    // Well short of the 1 s fuse. Starting from about z = 0.3, passing z = 3 in 0.3 s takes a
    // forward speed of roughly 9 units per second.
    engine.RunSeconds(0.3f);
    ASSERT_TRUE(thrown);
    const Vector3 at = thrown->transform().position();
    EXPECT_GT(at.z, 3.0f) << "well ahead of the thrower";
    EXPECT_GT(at.y, 1.0f) << "still in the air";
    EXPECT_NEAR(at.x, 0.0f, 0.05f);
}

TEST_F(GrenadeTest, WithAnOverTheShoulderCameraTheThrowHeadsForWhatTheScreenCentreShows) {
    auto& camera = GameObject::Create("Camera").AddComponent<kit::CameraController>();
    camera.target = &thrower.gameObject();
    thrower.SetCameraController(&camera);
    Box("Wall", {0, 2, 10.1f}, {20, 4, 0.2f}); // its face at z = 10
    engine.RunFrames(1);
    // Three spots use up exactly the stack of three, so a fourth would need a larger quantity.
    for (const Vector3 spot : {Vector3{0, 1, 10}, Vector3{3, 2, 10}, Vector3{-2, 0.5f, 10}}) {
        camera.AimAt(spot);
        Press();
        // No frame runs after the press, so this is the launch velocity, before gravity or a
        // collision can change it. The last Explosion in the list is taken to be the newest.
        auto& body = *Live().back()->GetComponent<Rigidbody>();
        const Vector3 from = body.transform().position();
        const Vector3 v = body.velocity();
        ASSERT_GT(v.z, 0.0f);
        // (spot.z - from.z) / v.z is the time to reach the wall, and v.x times that is the
        // sideways travel. From x = 0, z = 0.3 towards x = 3, z = 10, v.x / v.z has to be about 3
        // / 9.7 = 0.31. Height is left out because gravity bends the path.
        EXPECT_NEAR(from.x + v.x * (spot.z - from.z) / v.z, spot.x, 0.05f) << "reaches the wall at the spot";
    }
}

TEST_F(GrenadeTest, TheFuseBlowsItUpAfterItsTimeAndTheGrenadeIsGone) {
    Press();
    Ref<Explosion> blast = Live()[0];
    // The checks lie on both sides of the 1 s fuse, at about 0.9 s and 1.1 s.
    engine.RunSeconds(grenade.fuseTime - 0.1f);
    ASSERT_TRUE(blast);
    EXPECT_FALSE(blast->exploded());
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(blast) << "exploded and removed";
}

TEST_F(GrenadeTest, TheBlastHurtsAHealthAndPushesABodyNearby) {
    // Dropped where it stands: no throw speed, so it only hops up and lands on the spot.
    auto& dropped = Grenade(GameObject::Create("Spot").transform());
    dropped.throwSpeed = 0;
    dropped.transform().SetLocalPosition({0, 0.6f, 20});
    // The dummy and the crate stand on opposite sides of the spot, both about 1.6 units away on
    // the ground (1.5 across, 0.6 ahead), so a push away from the blast moves the crate towards
    // negative x.
    kit::Health& dummy = *Character("Dummy", {1.5f, 0.05f, 20.6f}).health();
    auto& crate = Box("Crate", {-1.5f, 0.5f, 20.6f}, {1, 1, 1}).AddComponent<Rigidbody>();
    engine.RunFrames(1);
    // Thrown directly, since this grenade belongs to no inventory.
    ASSERT_TRUE(dropped.Throw());
    engine.RunSeconds(dropped.fuseTime + 0.1f);
    EXPECT_LT(dummy.currentHealth, 100.0f);
    EXPECT_GT(dummy.currentHealth, 100.0f - dropped.damage) << "less than at the centre";
    EXPECT_LT(crate.velocity().x, -1.0f) << "pushed away from the blast";
    EXPECT_EQ(thrower.health()->currentHealth, 100.0f) << "far outside the radius";
}

TEST_F(GrenadeTest, AStackOfThreeStaysInTheHandUntilTheLastIsThrown) {
    for (int left : {2, 1}) {
        Press();
        EXPECT_EQ(grenade.quantity, left);
        EXPECT_EQ(inventory.rightHandItem(), &grenade);
        EXPECT_TRUE(grenade.gameObject().activeSelf());
    }
    Press();
    EXPECT_EQ(grenade.quantity, 0);
    EXPECT_EQ(inventory.rightHandItem(), nullptr);
    EXPECT_FALSE(grenade.gameObject().activeSelf()) << "put away";
    Press();
    // No frames run between the presses, so no fuse has burnt down and all three grenades still
    // exist; a fourth would show up in the count.
    EXPECT_EQ(Live().size(), 3u) << "nothing left to throw";
}

TEST_F(GrenadeTest, AThrowUsesUpTheHeldStackEvenWithAnotherEntryOfTheSameName) {
    auto& spare = Grenade(thrower.transform());
    spare.unlocked = false;
    spare.quantity = 0;
    inventory.AddItem(spare); // now the last entry named "Grenade"
    // A lookup by name would find the spare, which is locked and empty. The throw must take from
    // the very item in the hand, so 3 becomes 2 there and the spare stays at 0.
    Press();
    EXPECT_EQ(grenade.quantity, 2);
    EXPECT_EQ(spare.quantity, 0);
}

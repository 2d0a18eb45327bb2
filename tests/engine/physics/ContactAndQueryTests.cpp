/*
 * Builds small scenes, runs the engine for some seconds or frames, and checks which contact
 * callbacks arrive and what rays and overlap queries find. Callbacks are gathered by logging
 * components on the objects; queries are static calls on Physics, which also holds settings shared
 * by all scenes, such as ignored layer pairs. Box makes a body by default, and a static collider
 * when its last argument is false.
 */
#include "PhysicsFixture.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/HingeJoint.h"

namespace engine::testing {
namespace {

// Counts the contact callbacks of its object. lastOther does not own the collider and is good only
// while that collider lives; the collision is copied, as the argument is only a reference.
struct ContactLog : Behaviour {
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0, collisionEnter = 0, collisionExit = 0;
    Collider* lastOther = nullptr;
    Collision lastCollision;
    void OnTriggerEnter(Collider& c) override { ++triggerEnter, lastOther = &c; }
    void OnTriggerStay(Collider&) override { ++triggerStay; }
    void OnTriggerExit(Collider&) override { ++triggerExit; }
    void OnCollisionEnter(const Collision& c) override { ++collisionEnter, lastCollision = c; }
    void OnCollisionExit(const Collision&) override { ++collisionExit; }
};

TEST_F(PhysicsTest, ABodyPassingATriggerEntersAndExitsOnceEach) {
    auto& zone = Box("Zone", {0, 0, 5}, {4, 4, 1}, false);
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& ball = GameObject::Create("Ball");
    ball.AddComponent<SphereCollider>();
    auto& rb = ball.AddComponent<Rigidbody>();
    auto& ballLog = ball.AddComponent<ContactLog>();
    // Without gravity the ball flies straight: 5 units a second for 2.5 seconds takes it to about
    // z = 12.5, right through the zone, which spans 4.5 to 5.5.
    rb.SetUseGravity(false);
    rb.SetVelocity({0, 0, 5});
    engine.RunSeconds(2.5f);
    EXPECT_GT(ball.transform().position().z, 8) << "a trigger does not stop the body";
    EXPECT_EQ(zoneLog.triggerEnter, 1);
    EXPECT_EQ(zoneLog.triggerExit, 1);
    EXPECT_GT(zoneLog.triggerStay, 0);
    EXPECT_EQ(zoneLog.lastOther, ball.GetComponent<SphereCollider>());
    // Both sides are told, although only the zone's collider is a trigger.
    EXPECT_EQ(ballLog.triggerEnter, 1);
    EXPECT_EQ(ballLog.triggerExit, 1);
    // A pair with a trigger in it must not be reported as a collision as well.
    EXPECT_EQ(zoneLog.collisionEnter + ballLog.collisionEnter, 0);
}

TEST_F(PhysicsTest, ALandingReportsACollisionToTheBodyObjectWithTheImpactSpeed) {
    Floor();
    auto& root = GameObject::Create("Crate");
    root.transform().SetPosition({0, 3, 0});
    auto& rb = root.AddComponent<Rigidbody>();
    auto& rootLog = root.AddComponent<ContactLog>();
    auto& child = GameObject::Create("Lid", &root.transform());
    // The crate's only collider sits on the child, while the body is on the root. The box is 0.5
    // high and centred 0.25 down, so its underside is 0.5 below the root.
    child.transform().SetLocalPosition({0, -0.25f, 0});
    child.AddComponent<BoxCollider>().SetSize({1, 0.5f, 1});
    auto& childLog = child.AddComponent<ContactLog>();
    engine.RunSeconds(2);
    // One landing is reported once to the body's object and once to the object with the collider.
    EXPECT_EQ(rootLog.collisionEnter, 1);
    EXPECT_EQ(childLog.collisionEnter, 1);
    EXPECT_EQ(rootLog.lastCollision.gameObject->name(), "Floor");
    // The floor has no body, so this is null, and a listener has to check it before use.
    EXPECT_EQ(rootLog.lastCollision.rigidbody, nullptr);
    EXPECT_GT(rootLog.lastCollision.normal.y, 0.9f);
    EXPECT_GT(rootLog.lastCollision.relativeVelocity.y, 5) << "the floor comes up at the crate";
    EXPECT_NEAR(rb.position().y, root.transform().position().y, 1e-3f) << "resting: drawn where simulated";
}

// Counts collision reactions through private overrides, as a game component may declare them.
class PrivateLog : public Behaviour {
public:
    int enter = 0, stay = 0;

private:
    // A virtual call through Behaviour reaches a private override, since access is checked against
    // the type used in the call. Code that names PrivateLog::OnCollisionEnter from outside, for
    // example to detect the override, would not compile.
    void OnCollisionEnter(const Collision&) override { ++enter; }
    void OnCollisionStay(const Collision&) override { ++stay; }
};

TEST_F(PhysicsTest, ContactsReachListenersThatCameLateOrSitOnTheBodyObject) {
    Floor();
    auto& crate = Box("Crate", {0, 0.5f, 0});
    auto& root = GameObject::Create("Cart");
    root.transform().SetPosition({3, 0.5f, 0});
    root.AddComponent<Rigidbody>();
    GameObject::Create("Wheel", &root.transform()).AddComponent<BoxCollider>();
    auto& rootLog = root.AddComponent<PrivateLog>();
    engine.RunSeconds(0.5f);
    EXPECT_EQ(rootLog.enter, 1) << "a child collider reports to the body's object";
    EXPECT_GT(rootLog.stay, 0);

    // The crate touched the floor before anyone listened: the contact goes on, it does not begin now.
    auto& lateLog = crate.AddComponent<ContactLog>();
    engine.RunSeconds(0.5f);
    EXPECT_EQ(lateLog.collisionEnter, 0);
    // Lifting the crate ends the contact. At earth gravity it falls only about 0.2 in the next 0.2
    // seconds, so the exit is seen before the second landing, which then counts as a new contact.
    crate.transform().SetPosition({0, 3, 0});
    engine.RunSeconds(0.2f);
    EXPECT_EQ(lateLog.collisionExit, 1);
    engine.RunSeconds(1);
    EXPECT_EQ(lateLog.collisionEnter, 1);
}

TEST_F(PhysicsTest, ARayThatHitsAChildColliderAnswersTheBodysTransform) {
    auto& root = GameObject::Create("Car");
    root.transform().SetPosition({0, 0, 10});
    auto& rb = root.AddComponent<Rigidbody>();
    // A kinematic body is not pulled down by gravity, so the car stays where the distances below
    // expect it.
    rb.SetIsKinematic(true);
    auto& door = GameObject::Create("Door", &root.transform());
    door.transform().SetLocalPosition({0, 0, -1});
    auto& doorCollider = door.AddComponent<BoxCollider>();
    auto& wall = Box("Wall", {5, 0, 10}, Vector3::one(), false);
    engine.RunFrames(1);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 15));
    EXPECT_EQ(hit.collider, &doorCollider);
    EXPECT_EQ(hit.rigidbody, &rb);
    // The ray hits the door, but the transform is that of the object with the body. Code that
    // needs the part that was hit has to ask hit.collider.
    EXPECT_EQ(hit.transform, &root.transform());
    // The door's centre is at 10 - 1 = 9 and the box is 1 deep, so its near face is at 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 8.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);

    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, Vector3::forward(), hit, 15));
    EXPECT_EQ(hit.transform, &wall.transform()) << "a static collider answers its own transform";
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 5)) << "beyond the max distance";
}

TEST_F(PhysicsTest, LayerMasksChooseWhatARaySees) {
    auto& near = Box("Near", {0, 0, 3}, Vector3::one(), false);
    near.SetLayer(8);
    Box("Far", {0, 0, 6}, Vector3::one(), false);
    engine.RunFrames(1);
    struct Case {
        int mask;
        const char* expected;
    };
    // A mask has one bit per layer. With ~(1 << 8) the ray passes through the near box, which is
    // on layer 8, and reaches the far one; 1 << 3 matches neither box, so nothing is hit.
    for (Case c :
         {Case{Physics::AllLayers, "Near"}, Case{~(1 << 8), "Far"}, Case{1 << 8, "Near"}, Case{1 << 3, ""}}) {
        RaycastHit hit;
        bool got = Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100, c.mask);
        // The collider is read only after a hit, since a miss has none to name.
        EXPECT_EQ(got ? hit.collider->gameObject().name() : "", c.expected) << c.mask;
    }
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, Vector3::forward(), 100).size(), 2u);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, Vector3::forward(), 100)[0].collider->gameObject().name(),
              "Near");
}

TEST_F(PhysicsTest, TheTriggerRuleDecidesWhetherQueriesSeeTriggers) {
    Box("Zone", {0, 0, 3}, Vector3::one(), false).GetComponent<BoxCollider>()->SetIsTrigger(true);
    Box("Wall", {0, 0, 6}, Vector3::one(), false);
    engine.RunFrames(1);
    struct Case {
        bool global;
        QueryTriggerInteraction rule;
        const char* expected;
    };
    // The global switch counts only under UseGlobal. In the second and fourth case it is set to
    // the opposite of the rule, to show that Collide and Ignore override it.
    for (Case c : {Case{false, QueryTriggerInteraction::UseGlobal, "Wall"},
                   Case{false, QueryTriggerInteraction::Collide, "Zone"},
                   Case{true, QueryTriggerInteraction::UseGlobal, "Zone"},
                   Case{true, QueryTriggerInteraction::Ignore, "Wall"}}) {
        Physics::queriesHitTriggers = c.global;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100, Physics::AllLayers, c.rule));
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        auto overlap = Physics::OverlapSphere({0, 0, 3}, 0.2f, Physics::AllLayers, c.rule);
        // The small sphere lies wholly inside the zone and far from the wall, so it finds one
        // collider when triggers count and none otherwise.
        EXPECT_EQ(overlap.size(), std::string(c.expected) == "Zone" ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, OverlapSphereFindsEachTouchingColliderOnce) {
    Box("A", {1, 0, 0}, Vector3::one(), false);
    Box("B", {-1.2f, 0, 0});
    Box("Far", {5, 0, 0}, Vector3::one(), false);
    engine.RunFrames(1);
    // A begins at x = 0.5 and B ends at -0.7, both within the radius of 1, though their centres
    // are not nearer than 1. One is static and the other has a body.
    auto found = Physics::OverlapSphere({0, 0, 0}, 1);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0], found[1]);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1, 1 << 5).empty());
}

TEST_F(PhysicsTest, DeactivatingOrDestroyingAnObjectTakesItsCollidersOut) {
    auto& wall = Box("Wall", {0, 0, 3}, Vector3::one(), false);
    engine.RunFrames(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10));
    wall.SetActive(false);
    // No frame runs in between, so switching an object off or on must reach the queries at once.
    // After Destroy a frame is run before the ray is cast.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10));
    wall.SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10));
    Destroy(wall);
    engine.RunFrames(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10));
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    Physics::IgnoreLayerCollision(3, 4, true);
    auto& floor = Floor();
    floor.SetLayer(3);
    auto& box = Box("Ghost", {0, 2, 0});
    box.SetLayer(4);
    engine.RunSeconds(1);
    // In one second the box falls nearly 5 units at earth gravity, from 2 to about -3, which it
    // can reach only through the floor.
    EXPECT_LT(box.transform().position().y, -1);
    // The layer table is shared by later tests, so the pair has to collide again.
    Physics::IgnoreLayerCollision(3, 4, false);
}

TEST_F(PhysicsTest, AHingeHoldsTwoBodiesTogether) {
    auto& hinge = HangDoor();
    auto& door = hinge.gameObject();
    // Taken while the joint still knows its other body, since connectedBody() is null once the
    // frame is destroyed.
    auto& frame = hinge.connectedBody()->gameObject();
    engine.RunSeconds(2);
    // Each anchor is local to its own object, so both are turned into world points before they are
    // compared. The solver may leave a small gap.
    Vector3 anchorWorld = door.transform().TransformPoint(hinge.anchor());
    EXPECT_LT(Vector3::Distance(anchorWorld, frame.transform().TransformPoint(hinge.connectedAnchor())),
              0.05f);
    EXPECT_GT(door.transform().position().y, 4.5f) << "the door hangs on the frame";

    Destroy(frame);
    engine.RunFrames(2);
    // The joint outlives the body it was tied to and must answer null instead of a dangling
    // pointer.
    EXPECT_EQ(hinge.connectedBody(), nullptr);
    // Passing the component removes only the joint; the door and its body live on and can fall.
    Destroy(&hinge);
    engine.RunSeconds(1);
    EXPECT_LT(door.transform().position().y, 2) << "without the joint the door falls";
}

TEST_F(PhysicsTest, AConstantForcePushesOnlyWhileEnabled) {
    auto& go = Box("Prop", {0, 5, 0});
    go.GetComponent<Rigidbody>()->SetUseGravity(false);
    auto& cf = go.AddComponent<ConstantForce>();
    cf.force = {10, 0, 0};
    engine.RunSeconds(1);
    float speed = go.GetComponent<Rigidbody>()->velocity().x;
    // A force of 10 for one second gives a speed of 10 to a body of mass 1.
    EXPECT_NEAR(speed, 10, 0.5f);
    cf.SetEnabled(false);
    engine.RunSeconds(1);
    // Switching the force off stops the push, not the motion: the speed must stay what it was.
    EXPECT_NEAR(go.GetComponent<Rigidbody>()->velocity().x, speed, 1e-3f);
}

} // namespace
} // namespace engine::testing

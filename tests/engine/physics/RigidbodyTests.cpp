/*
 * Checks how a Rigidbody answers its setters, forces and moves, mostly by comparing the state
 * after a known number of steps with a value worked out by hand. Tests of a single effect switch
 * gravity off, so that only the applied velocity or force can move the body. Some values are read
 * back before a frame runs, others only after one, because velocity writes take effect at once
 * while MovePosition and MoveRotation wait for the next step. The last part runs larger piles for
 * stability and repeatability.
 */
#include "PhysicsFixture.h"

#include "engine/core/Time.h"

#include <cmath>

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, ABodyFallsFreelyUnderGravity) {
    auto& go = Box("Falling", {0, 50, 0});
    engine.RunSeconds(1.0f);
    auto* rb = go.GetComponent<Rigidbody>();
    // Uses the engine's own clock, since the frames run may not add up to exactly one second. At t
    // = 1 the formulas give a height of 45.095 and a speed of -9.81; the tolerances absorb the
    // error of stepping.
    float t = static_cast<float>(Time::time());
    EXPECT_NEAR(rb->position().y, 50 - 0.5f * 9.81f * t * t, 0.15f);
    EXPECT_NEAR(rb->velocity().y, -9.81f * t, 0.2f);
    // At 9.81 units per second a 0.02 s step covers about 0.196, which is why 0.25 is enough for a
    // transform one step behind.
    EXPECT_NEAR(go.transform().position().y, rb->position().y, 0.25f) << "drawn at most a step behind";
}

TEST_F(PhysicsTest, NothingMovesAtTimeScaleZero) {
    auto& go = Box("Paused", {0, 5, 0});
    Time::SetTimeScale(0);
    engine.RunSeconds(1.0f);
    EXPECT_EQ(go.transform().position(), (Vector3{0, 5, 0}));
    Time::SetTimeScale(1);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformAndMoves) {
    auto& go = Box("Platform", {0, 2, 0});
    auto* rb = go.GetComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    engine.RunFrames(30);
    EXPECT_EQ(go.transform().position(), (Vector3{0, 2, 0})) << "no gravity on a kinematic body";
    // Moving the transform carries the kinematic body along; MovePosition below goes the other
    // way, from the body to the transform.
    go.transform().SetPosition({3, 2, 0});
    engine.RunFrames(2);
    EXPECT_NEAR(rb->position().x, 3, 1e-4f);
    rb->MovePosition({5, 2, 0});
    EXPECT_NEAR(go.transform().position().x, 3, 1e-4f) << "applied at the next step";
    engine.RunFrames(2);
    EXPECT_NEAR(go.transform().position().x, 5, 1e-4f);
}

TEST_F(PhysicsTest, MoveRotationTurnsADynamicBodyInOneStep) {
    auto& go = Box("Turning", {0, 2, 0});
    auto* rb = go.GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->MoveRotation(Quaternion::Euler(0, 90, 0));
    engine.RunFrames(2);
    EXPECT_LT(Quaternion::Angle(rb->rotation(), Quaternion::Euler(0, 90, 0)), 0.5f);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 0, 1e-4f) << "the turn does not keep spinning";
    engine.RunFrames(3);
    EXPECT_LT(Quaternion::Angle(go.transform().rotation(), Quaternion::Euler(0, 90, 0)), 0.5f)
        << "drawn there a step later";
}

// The drag step writes 10·d² along the way to the target, capped at 100.
TEST_F(PhysicsTest, AVelocityWrittenByADragStepIsKeptAndMovesTheBody) {
    struct Case {
        float distance, speed;
    };
    // By the rule, 0.5 gives 2.5, 1 gives 10, and 5 would give 250 but is capped at 100.
    for (Case c : {Case{0.5f, 2.5f}, Case{1, 10}, Case{5, 100}}) {
        SCOPED_TRACE(c.distance);
        auto& go = Box("Dragged", {0, 10, 0});
        auto* rb = go.GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        Vector3 delta = Vector3{c.distance, 0, 0} + rb->position() - rb->position();
        float d = delta.magnitude();
        // Evaluated from left to right: delta / d is the unit direction, and the remaining factors
        // scale it to 10·d² before the clamp.
        rb->SetVelocity(Vector3::ClampMagnitude(delta / d * d * d * 10, 100));
        EXPECT_FLOAT_EQ(rb->velocity().magnitude(), c.speed);
        engine.Frame(Time::fixedDeltaTime());
        EXPECT_NEAR(rb->position().x, c.speed * Time::fixedDeltaTime(), 1e-3f);
        EXPECT_FLOAT_EQ(rb->velocity().x, c.speed) << "no drag set, so the speed holds";
        Destroy(go);
        engine.RunFrames(1);
    }
}

TEST_F(PhysicsTest, AnImpulseThroughTheCentreOfMassAddsNoSpin) {
    auto& go = Box("Rocket", {0, 10, 0}, {0.3f, 1.2f, 0.3f});
    auto* rb = go.GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetMass(2);
    // The shifted centre and the rotation below make the world centre differ from the object's
    // position, so a push wrongly aimed at the position would cause spin.
    rb->SetCenterOfMass({0.1f, -0.4f, 0.05f});
    go.transform().SetRotation(Quaternion::Euler(20, 30, 10));
    rb->AddForceAtPosition({0, 6, 0}, rb->worldCenterOfMass(), ForceMode::Impulse);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 0, 1e-6f);
    // An impulse of 6 on a mass of 2 changes the speed by 3, readable before any frame has run.
    EXPECT_NEAR(rb->velocity().y, 3, 1e-4f);
    engine.RunFrames(10);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 0, 1e-5f);

    // A lever of 0.3 along x with an impulse of 6 along y gives an angular impulse of 1.8 about z.
    rb->AddForceAtPosition({0, 6, 0}, rb->worldCenterOfMass() + Vector3{0.3f, 0, 0}, ForceMode::Impulse);
    EXPECT_GT(rb->angularVelocity().magnitude(), 0.1f) << "off the centre it does spin";
}

TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirRule) {
    struct Case {
        ForceMode mode;
        float expected; // m/s after one step of (4, 0, 0) on a 2 kg body
    };
    float dt = 0.02f;
    // The expected speeds are 0.04, 0.08, 2 and 4: Force and Impulse divide by the mass, Force and
    // Acceleration multiply by the step.
    for (Case c : {Case{ForceMode::Force, 4 / 2.0f * dt}, Case{ForceMode::Acceleration, 4 * dt},
                   Case{ForceMode::Impulse, 4 / 2.0f}, Case{ForceMode::VelocityChange, 4}}) {
        auto& go = Box("Pushed", {0, 10, 0});
        auto* rb = go.GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetMass(2);
        rb->AddForce({4, 0, 0}, c.mode);
        engine.Frame(dt);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        Destroy(go);
        engine.RunFrames(1);
    }
}

TEST_F(PhysicsTest, FrozenRotationKeepsABodyUpright) {
    Floor();
    auto& go = Box("Character", {0, 1, 0});
    auto* rb = go.GetComponent<Rigidbody>();
    rb->SetFreezeRotation(true);
    // The push acts half a unit above the centre, which would tip an unfrozen box over.
    rb->AddForceAtPosition({0, 0, 5}, go.transform().position() + Vector3{0, 0.5f, 0}, ForceMode::Impulse);
    engine.RunSeconds(1);
    EXPECT_LT(Quaternion::Angle(go.transform().rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(PhysicsTest, BadValuesAreRejectedWithALogLine) {
    auto& go = Box("Victim", {0, 5, 0});
    auto* rb = go.GetComponent<Rigidbody>();
    float nan = std::nanf("");
    rb->SetVelocity({nan, 0, 0});
    rb->AddForce({0, INFINITY, 0});
    rb->MovePosition({nan, 1, 1});
    rb->SetMass(-1);
    // Zero has to be refused like a negative mass; the body keeps its starting mass of 1.
    rb->SetMass(0);
    go.GetComponent<BoxCollider>()->SetSize({0, 1, 1});
    go.transform().SetPosition({0, 5, 0});
    engine.RunFrames(10);
    EXPECT_TRUE(Vector3::IsFinite(go.transform().position()));
    EXPECT_TRUE(Vector3::IsFinite(rb->velocity()));
    EXPECT_EQ(rb->mass(), 1);
    EXPECT_EQ(go.GetComponent<BoxCollider>()->size(), Vector3::one());
    EXPECT_TRUE(log.Contains("Rigidbody on Victim: ignored a non-finite velocity"));
    EXPECT_TRUE(log.Contains("Rigidbody on Victim: mass -1 must be positive; kept 1"));
    EXPECT_TRUE(log.Contains("BoxCollider on Victim: size (0, 1, 1) must be positive; ignored"));
}

TEST_F(PhysicsTest, AFastSmallBodyDoesNotPassAThinWall) {
    Box("Wall", {0, 0, 10}, {10, 10, 0.1f}, false);
    GameObject& bullet = GameObject::Create("Bullet");
    bullet.AddComponent<SphereCollider>().SetRadius(0.05f);
    auto& rb = bullet.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetContinuousCollision(true);
    // At this speed a 0.02 s step covers 4 units. Positions checked only at 4, 8 and 12 would skip
    // the wall, which is 0.1 thick at z 10, so the path between them has to be tested.
    rb.SetVelocity({0, 0, 200});
    engine.RunFrames(10);
    EXPECT_LT(bullet.transform().position().z, 10);
}

TEST_F(PhysicsTest, ATenBoxStackSettlesAndSleeps) {
    Floor();
    std::vector<GameObject*> boxes;
    // Box i starts at height 0.5 + i, so neighbours just touch. Drift adds up along the stack, and
    // the limit of 0.05 applies to the top box as well.
    for (int i = 0; i < 10; ++i)
        boxes.push_back(&Box("Stacked", {0, 0.5f + i * 1.0f, 0}));
    engine.RunSeconds(5);
    for (int i = 0; i < 10; ++i) {
        Vector3 p = boxes[i]->transform().position();
        EXPECT_LT(Vector3::Distance(p, {0, 0.5f + i * 1.0f, 0}), 0.05f)
            << i << " " << p.x << " " << p.y << " " << p.z;
        EXPECT_TRUE(boxes[i]->GetComponent<Rigidbody>()->IsSleeping()) << i;
    }
}

// Builds the pile in an engine of its own and returns plain positions, so the result remains
// usable after that engine and its objects are gone. Offsets and rotations come from the index
// alone, which makes both runs start from identical input.
std::vector<Vector3> RunPile() {
    Engine engine;
    engine.AddSystem<PhysicsSystem>();
    GameObject::Create("Floor").AddComponent<BoxCollider>().SetSize({20, 1, 20});
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 20; ++i) {
        auto& go = GameObject::Create("Box");
        go.transform().SetPosition({(i % 3) * 0.4f, 2 + i * 1.1f, (i % 5) * 0.3f});
        go.transform().SetRotation(Quaternion::Euler(i * 7.0f, i * 13.0f, 0));
        go.AddComponent<BoxCollider>();
        go.AddComponent<Rigidbody>();
        boxes.push_back(&go);
    }
    engine.RunSeconds(3);
    std::vector<Vector3> out;
    for (auto* b : boxes)
        out.push_back(b->transform().position());
    return out;
}

// A plain TEST without the fixture, so no second engine exists beside the one in RunPile.
// Positions are compared exactly, because any tolerance would hide a run that had begun to
// diverge.
TEST(PhysicsDeterminism, TheSameSceneRunTwiceGivesTheSamePositions) {
    auto first = RunPile();
    auto second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], second[i]) << i;
}

} // namespace
} // namespace engine::testing

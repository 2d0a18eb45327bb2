/*
 * Checks the pose a body's transform shows between fixed steps against the pose the simulation
 * holds. Frames are cut to fractions of kStep, so the engine's accumulator decides whether a frame
 * runs a step or only redraws. The drawn pose is read from the GameObject's transform and the
 * simulated one from its Rigidbody; with interpolation on, the first trails the second by up to
 * one step. The cases then disturb that trail with teleports, pooling, a body rebuild, a stopped
 * clock and a change of mode.
 */
#include "PhysicsFixture.h"

#include "engine/core/Time.h"
#include "engine/core/internal/EngineAccess.h"

namespace engine::testing {
namespace {

// Frames of exact fixed-step fractions, so each test knows where between two steps it draws.
class InterpolationTest : public PhysicsTest {
protected:
    // The tests count on this being the engine's fixed step, so that one frame of this length runs
    // exactly one step.
    static constexpr float kStep = 0.02f;

    // Runs whole-step frames; the last step has just landed (fraction 0).
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kStep);
    }
    // Runs one frame that ends exactly on the next step.
    void ToNextStep() {
        // Feeds only the time still missing. With 0.005 already accumulated the frame lasts 0.015;
        // with nothing accumulated it lasts a full step.
        engine.Frame(
            static_cast<float>(kStep - engine::detail::EngineAccess(engine).time().fixedAccumulator));
    }
    static float DrawnY(const GameObject& go) { return go.transform().position().y; }
};

TEST_F(InterpolationTest, AMidStepFrameDrawsBetweenTheLastTwoStepsWhileTheBodyAndQueriesStaySimulated) {
    auto& go = Box("Falling", {0, 50, 0});
    auto* rb = go.GetComponent<Rigidbody>();
    EXPECT_EQ(rb->interpolation(), RigidbodyInterpolation::Interpolate);
    Steps(5);
    // Two successive simulated heights bracket the blend: right after a step the transform shows
    // the older one, and half a step later their midpoint.
    const float before = rb->position().y;
    Steps(1);
    const float last = rb->position().y;
    ASSERT_LT(last, before);
    EXPECT_NEAR(DrawnY(go), before, 1e-4f) << "a step just landed: drawn one step behind";

    engine.Frame(kStep / 2);
    EXPECT_EQ(rb->position().y, last) << "no step ran";
    EXPECT_GT(DrawnY(go), last);
    EXPECT_LT(DrawnY(go), before);
    EXPECT_NEAR(DrawnY(go), (before + last) / 2, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 60, 0}, Vector3::down(), hit));
    // The box is one unit high, so its top lies 0.5 above the simulated centre. A hit measured
    // from the drawn pose would be higher, because the body is falling.
    EXPECT_NEAR(hit.point.y, last + 0.5f, 1e-3f) << "queries see the simulated pose";
    EXPECT_NEAR(go.GetComponent<Collider>()->bounds().center.y, last, 1e-3f);
}

TEST_F(InterpolationTest, ASetPositionBetweenStepsTeleportsTheBodyAndIsNotDrawnOver) {
    auto& go = Box("Falling", {0, 50, 0});
    auto* rb = go.GetComponent<Rigidbody>();
    Steps(5);
    engine.Frame(kStep / 2);
    // Half a step has accumulated here. The two quarter frames that follow complete it, so the
    // teleport stays pending through the first and is stepped in the second.
    go.transform().SetPosition({5, 20, 0});
    EXPECT_EQ(rb->position(), (Vector3{5, 20, 0})) << "the body reads the teleport at once";
    engine.Frame(kStep / 4);
    EXPECT_EQ(go.transform().position(), (Vector3{5, 20, 0})) << "an outside move stands until the step";
    engine.Frame(kStep / 4); // the step that teleports
    EXPECT_NEAR(rb->position().x, 5, 1e-5f);
    EXPECT_NEAR(rb->position().y, 20, 0.1f);
    EXPECT_LT(rb->velocity().y, -0.5f) << "a teleport keeps the velocity";
    engine.Frame(kStep / 2);
    EXPECT_NEAR(go.transform().position().x, 5, 1e-5f) << "no blending from before the teleport";
    EXPECT_LE(DrawnY(go), 20.0f);
    // Blending runs from the teleport target at 20 down to the newly stepped height, so the drawn
    // height must lie between them.
    EXPECT_GT(DrawnY(go), rb->position().y);
}

TEST_F(InterpolationTest, ABodyThatJustJoinedTheWorldDoesNotBlendFromAStalePose) {
    for (bool pooled : {false, true}) {
        SCOPED_TRACE(pooled ? "re-enabled somewhere else" : "spawned mid-step");
        // Clears any leftover fraction, so the half frames below stop in the middle of a step in
        // both rounds.
        ToNextStep();
        GameObject* go = nullptr;
        if (pooled) {
            go = &Box("Pooled", {0, 50, 0});
            Steps(10);
            engine.Frame(kStep / 2);
            go->SetActive(false);
            // Moved while inactive, after ten steps of falling from 50. Those old poses must not
            // take part in the blend once the body is back.
            go->transform().SetPosition({3, 10, 0});
            go->SetActive(true);
        } else {
            engine.Frame(kStep / 2);
            go = &Box("Spawned", {3, 10, 0});
        }
        auto* rb = go->GetComponent<Rigidbody>();
        ToNextStep();
        ASSERT_LT(rb->position().y, 10.0f);
        EXPECT_NEAR(DrawnY(*go), 10, 1e-4f) << "drawn from where it joined";
        for (int i = 0; i < 3; ++i) {
            engine.Frame(kStep / 4);
            EXPECT_NEAR(go->transform().position().x, 3, 1e-5f);
            EXPECT_LE(DrawnY(*go), 10 + 1e-4f);
            EXPECT_GE(DrawnY(*go), rb->position().y - 1e-4f);
        }
        Destroy(*go);
        engine.Frame(0); // the next case starts alone
    }
}

TEST_F(InterpolationTest, ARebuiltBodyKeepsItsSimulatedPoseNotTheDrawnOne) {
    auto& changed = Box("Changed", {0, 50, 0});
    // The undisturbed reference: three units away it touches nothing, and its fall does not depend
    // on mass, so both heights must agree after the rebuild. Restarting from the drawn pose would
    // leave the changed box higher.
    auto& twin = Box("Twin", {3, 50, 0});
    Steps(5);
    engine.Frame(kStep / 2);
    changed.GetComponent<Rigidbody>()->SetMass(2); // rebuilds the body at the next step
    Steps(1);
    EXPECT_NEAR(changed.GetComponent<Rigidbody>()->position().y, twin.GetComponent<Rigidbody>()->position().y,
                1e-5f);
}

TEST_F(InterpolationTest, TimeScaleZeroFreezesTheDrawnPose) {
    auto& go = Box("Falling", {0, 50, 0});
    auto* rb = go.GetComponent<Rigidbody>();
    Steps(5);
    engine.Frame(kStep / 2);
    // Captured in mid-step, where the two poses differ, so a blend that crept on or snapped to the
    // step would show.
    const Vector3 drawn = go.transform().position(), simulated = rb->position();
    Time::SetTimeScale(0);
    engine.RunFrames(30);
    EXPECT_EQ(go.transform().position(), drawn);
    EXPECT_EQ(rb->position(), simulated);
    Time::SetTimeScale(1);
}

TEST_F(InterpolationTest, WithoutInterpolationTheTransformShowsEachSteppedPose) {
    auto& plain = Box("Plain", {0, 50, 0});
    auto& switched = Box("Switched", {3, 50, 0});
    plain.GetComponent<Rigidbody>()->SetInterpolation(RigidbodyInterpolation::None);
    Steps(5);
    engine.Frame(kStep / 2);
    EXPECT_EQ(DrawnY(plain), plain.GetComponent<Rigidbody>()->position().y);
    auto* rb = switched.GetComponent<Rigidbody>();
    // Makes sure the poses really differ before the switch; otherwise the equality after it would
    // prove nothing.
    ASSERT_NE(DrawnY(switched), rb->position().y);
    rb->SetInterpolation(RigidbodyInterpolation::None);
    EXPECT_EQ(DrawnY(switched), rb->position().y) << "switching off lands on the simulated pose at once";
    engine.Frame(kStep / 2);
    EXPECT_EQ(DrawnY(switched), rb->position().y);
}

} // namespace
} // namespace engine::testing

/*
 * Checks keyframe tracks, the state-based AnimationPlayer and the single-clip ClipPlayer by
 * running a real engine for set times and reading the animated objects. Tracks find their target
 * by a path from the object that carries the player, with an empty path for that object itself.
 * Most checks come in pairs: the pose written at once by a call, then the pose after some frames.
 * Frames last 1/60 s, so run times go slightly past a clip's end where the end itself matters.
 */
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// A one-second slide of the child "Panel" from x 0 to x 10, fading a value from 1 to 0.
AnimationClip Slide(float* alpha = nullptr) {
    // The fade writes through the raw pointer on every sample, so the float has to outlive the
    // playing of the clip. At 0.5 s the panel is at x 5 and the value at 0.5.
    AnimationClip clip("Slide");
    clip.Add(AnimationTrack::LocalPosition("Panel", {{0, {0, 0, 0}}, {1, {10, 0, 0}}}));
    if (alpha)
        clip.Add(AnimationTrack::Float("", {{0, 1}, {1, 0}}, [alpha](GameObject&, float v) { *alpha = v; }));
    return clip;
}

struct AnimationTest : ::testing::Test {
    // Members are built in the order they are declared, so the engine has to stay above the
    // objects that are created in it.
    Engine engine;
    GameObject& menu = GameObject::Create("Menu");
    GameObject& panel = GameObject::Create("Panel", &menu.transform());
    float panelX() const { return panel.transform().localPosition().x; }
};

// Stands in for a menu that blocks input during a transition; its other use is as the owner that
// an end event is tied to.
struct Transition : Behaviour {
    bool transitioning = false;
};
} // namespace

TEST(AnimationTrack, SamplesHoldAtTheEndsAndInterpolateBetweenKeys) {
    // The keys are out of order on purpose: the track has to sort them, or the samples and the
    // length of 2 would be wrong. The setter may be null because ValueAt only samples and writes
    // to no object.
    auto track = AnimationTrack::Vector("", {{1, {10, 0, 0}}, {0, {0, 0, 0}}, {2, {10, 4, 0}}}, nullptr);
    auto stepped = AnimationTrack::Vector("", {{0, {0, 0, 0}}, {1, {10, 0, 0}}}, nullptr, true);
    struct Case {
        float time;
        Vector3 linear, held;
    };
    // At 1.5 the linear track is halfway from (10, 0, 0) to (10, 4, 0), which gives (10, 2, 0).
    // The stepped track keeps the last key reached: still 0 at 0.5, and 10 from exactly 1 on.
    const Case cases[] = {
        {-1, {0, 0, 0}, {0, 0, 0}},  {0, {0, 0, 0}, {0, 0, 0}},      {0.5f, {5, 0, 0}, {0, 0, 0}},
        {1, {10, 0, 0}, {10, 0, 0}}, {1.5f, {10, 2, 0}, {10, 0, 0}}, {3, {10, 4, 0}, {10, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(track.ValueAt(c.time), c.linear) << c.time;
        EXPECT_EQ(stepped.ValueAt(c.time), c.held) << c.time;
    }
    EXPECT_EQ(track.length(), 2.0f);
}

TEST_F(AnimationTest, PlayRunsTheStateAndItsEndEventCallsTheMethodOnceWithTheFinalPose) {
    auto& player = menu.AddComponent<AnimationPlayer>();
    auto& owner = menu.AddComponent<Transition>();
    float alpha = -1;
    player.AddState("Idle", AnimationClip("Idle"));
    player.AddState("ToMissions", Slide(&alpha));
    std::vector<float> endPoses;
    player.AddClipEndEvent(
        "ToMissions", "OnAnimEnd",
        [&] {
            owner.transitioning = false;
            // Reads the panel inside the callback, so a value of 10 proves that the last pose is
            // written before the event is sent.
            endPoses.push_back(panelX());
        },
        &owner);
    engine.RunFrames(1);
    EXPECT_EQ(player.currentState(), "Idle") << "the first state is the default";

    owner.transitioning = true;
    player.Play("ToMissions");
    EXPECT_EQ(player.currentState(), "ToMissions");
    // The value was -1 and no frame has run since Play, so only Play itself can have written the
    // 1.
    EXPECT_EQ(alpha, 1.0f) << "the first pose is written at once";
    engine.RunSeconds(0.5f);
    // The panel moves 10 units a second, about 0.17 a frame, so the tolerance allows for one frame
    // of drift.
    EXPECT_NEAR(panelX(), 5.0f, 0.2f);
    EXPECT_TRUE(owner.transitioning);
    // 1.1 s in all, beyond the clip's one second. The pose stops at exactly 10 instead of running
    // on to 11.
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(owner.transitioning);
    EXPECT_EQ(endPoses, (std::vector<float>{10.0f}));
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_FALSE(player.isPlaying());
    engine.RunSeconds(1.0f);
    EXPECT_EQ(endPoses.size(), 1u);

    // Playing the finished state again restarts it, so its end event comes again.
    player.Play("ToMissions");
    EXPECT_EQ(panelX(), 0.0f);
    engine.RunSeconds(1.1f);
    EXPECT_EQ(endPoses.size(), 2u);
}

TEST_F(AnimationTest, AnEndEventMayPlayTheNextStateAndLoopsFireEveryPass) {
    auto& player = menu.AddComponent<AnimationPlayer>();
    AnimationClip spin("Spin");
    spin.loop = true;
    // The clip has no tracks to take a length from, so it is given one.
    spin.explicitLength = 0.5f;
    spin.AddEndEvent("OnLoop");
    player.AddState("Out", Slide().AddEndEvent("OnOut"));
    player.AddState("Spin", spin);
    int loops = 0;
    // Events reach methods by name, so the name registered here has to match the one given to
    // AddEndEvent.
    player.RegisterMethod("OnOut", [&] { player.Play("Spin"); });
    player.RegisterMethod("OnLoop", [&] { ++loops; });
    engine.RunSeconds(1.05f);
    EXPECT_EQ(player.currentState(), "Spin");
    // Spin starts at about 1 s and the run ends at about 2.1 s. Its passes end near 1.5 and 2 s,
    // and the third would end near 2.5, hence two loops.
    engine.RunSeconds(1.05f);
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(AnimationTest, BadNamesAreLoggedAndChangeNothing) {
    LogCapture log;
    auto& player = menu.AddComponent<AnimationPlayer>();
    player.AddState("Out", Slide().AddEndEvent("Nobody"));
    AnimationClip lost("Lost");
    lost.Add(AnimationTrack::LocalScale("Missing/Child", {{0, {1, 1, 1}}}));
    player.AddState("Lost", lost);
    player.Play("Out");
    // An unknown name must not stop the state that is playing: Out has to run to its end for its
    // event to find no receiver below.
    player.Play("Nope");
    EXPECT_EQ(player.currentState(), "Out");
    EXPECT_TRUE(log.Contains("Animation state 'Nope' not found on 'Menu'"));
    engine.RunSeconds(1.1f);
    EXPECT_TRUE(log.Contains("Animation event 'Nobody' on 'Menu' has no receiver"));
    player.Play("Lost");
    EXPECT_TRUE(log.Contains("Animation state 'Lost' on 'Menu' animates missing object 'Missing/Child'"));
}

TEST_F(AnimationTest, AReceiverDiesWithItsOwner) {
    auto& player = menu.AddComponent<AnimationPlayer>();
    auto& owner = panel.AddComponent<Transition>();
    player.AddState("Out", Slide());
    int calls = 0;
    player.AddClipEndEvent(
        "Out", "OnAnimEnd", [&] { ++calls; }, &owner);
    // The owner sits on the panel and the player on the menu, so the player lives on and still
    // reaches the end of the clip. The callback has to be dropped with its owner, since it could
    // otherwise touch a destroyed component.
    Destroy(&owner);
    engine.RunSeconds(1.1f);
    EXPECT_EQ(calls, 0);
}

TEST_F(AnimationTest, ClipPlayerPlaysStopsAndRestartsFromTheBeginning) {
    auto& clicker = panel.AddComponent<ClipPlayer>();
    AnimationClip pop("Pop");
    pop.Add(AnimationTrack::LocalScale("", {{0, {1, 1, 1}}, {0.2f, {1.3f, 1.3f, 1.3f}}, {0.4f, {1, 1, 1}}}));
    clicker.SetClip(pop);
    // Has to be set before the first frame, or the clip would start by itself as it does for the
    // menu in the next test.
    clicker.playAutomatically = false;
    engine.RunFrames(1);
    EXPECT_FALSE(clicker.isPlaying());

    clicker.Play();
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(clicker.isPlaying());
    clicker.Stop();
    EXPECT_FALSE(clicker.isPlaying());
    // Play after Stop begins again at 0 and does not resume at 0.3 s. After another 0.2 s the
    // scale is at its peak of 1.3; resumed, the clip would have passed its end at 0.4 s and shown
    // 1.
    clicker.Play();
    EXPECT_EQ(panel.transform().localScale(), Vector3::one());
    engine.RunSeconds(0.2f);
    EXPECT_NEAR(panel.transform().localScale().x, 1.3f, 0.02f);
    engine.RunSeconds(0.25f);
    EXPECT_FALSE(clicker.isPlaying());
    EXPECT_EQ(panel.transform().localScale(), Vector3::one());

    // Looping is set on the player here, not on the clip. Two seconds are five passes of 0.4 s.
    clicker.looping = true;
    clicker.Play();
    engine.RunSeconds(2.0f);
    EXPECT_TRUE(clicker.isPlaying());
}

TEST_F(AnimationTest, ClipPlayerStartsByItselfAndCanKeyTheActiveFlag) {
    auto& player = menu.AddComponent<ClipPlayer>();
    // An active flag has no middle value: at 0.25 s, halfway between the keys 1 and 0, the panel
    // is still on. It goes off at 0.5 s and stays off after the clip has ended.
    player.SetClip(AnimationClip("Hide").Add(AnimationTrack::Active("Panel", {{0, 1}, {0.5f, 0}})));
    engine.RunSeconds(0.25f);
    EXPECT_TRUE(panel.activeSelf());
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(AnimationTest, ACrossFadeEasesSharedTracksFromThePoseShownAndLeavesTheCurrentStateRunning) {
    auto& player = menu.AddComponent<AnimationPlayer>();
    AnimationClip left("Left"), right("Right");
    left.loop = right.loop = true;
    // Both keys of each clip hold the same position, so any movement of the panel comes from the
    // fade alone.
    left.Add(AnimationTrack::LocalPosition("Panel", {{0, {-10, 0, 0}}, {1, {-10, 0, 0}}}));
    right.Add(AnimationTrack::LocalPosition("Panel", {{0, {10, 0, 0}}, {1, {10, 0, 0}}}));
    player.AddState("Left", left);
    player.AddState("Right", right);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(panelX(), -10);

    player.CrossFade("Right", 0.5f);
    EXPECT_FLOAT_EQ(panelX(), -10) << "no jump on the frame it starts";
    engine.RunFrames(15); // a quarter second: half way, and the eased curve is at its middle
    EXPECT_NEAR(panelX(), 0, 0.5f);
    player.CrossFade("Right", 0.5f);
    EXPECT_NEAR(panelX(), 0, 0.5f) << "asking for the current state changes nothing";
    // The new fade starts from the pose shown, near 0, and not from Right's own 10, which would
    // make the panel jump.
    player.CrossFade("Left", 0.5f); // back again from mid-way: still no jump
    EXPECT_NEAR(panelX(), 0, 0.5f);
    // 31 frames are just over the fade's 0.5 s, so nothing of the old pose is left and x is
    // exactly -10.
    engine.RunFrames(31);
    EXPECT_FLOAT_EQ(panelX(), -10);
    EXPECT_EQ(player.currentState(), "Left");
}

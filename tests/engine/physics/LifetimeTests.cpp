// Bodies and colliders that come, go, move between owners or change kind while the world runs.
#include "PhysicsFixture.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collision.h"

#include <cmath>
#include <functional>
#include <string>

namespace engine::testing {
namespace {

// Counts the contact callbacks its object receives, so a test can check that enters and exits pair
// up and that none is repeated. The exit handlers also keep the name of the object that was left.
struct Contacts : Behaviour {
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0, collisionEnter = 0, collisionExit = 0;
    std::string lastExit;
    void OnTriggerEnter(Collider&) override { ++triggerEnter; }
    void OnTriggerStay(Collider&) override { ++triggerStay; }
    void OnTriggerExit(Collider& c) override { ++triggerExit, lastExit = c.gameObject().name(); }
    void OnCollisionEnter(const Collision&) override { ++collisionEnter; }
    void OnCollisionExit(const Collision& c) override { ++collisionExit, lastExit = c.gameObject->name(); }
};

// Changes the kind of a contact that is already touching. The solid pair has to close with a
// collision exit before the trigger pair opens, and turning the collider solid again has to close
// the trigger pair in the same way.
TEST_F(PhysicsTest, ASolidTurnedTriggerWhileTouchingEndsTheCollisionAndEntersTheTrigger) {
    auto& floor = Floor();
    auto& box = Box("Crate", {0, 0.5f, 0});
    // This local name hides the fixture's log capture for the rest of the test.
    auto& log = box.AddComponent<Contacts>();
    engine.RunSeconds(0.5f);
    ASSERT_EQ(log.collisionEnter, 1);
    floor.GetComponent<BoxCollider>()->SetIsTrigger(true);
    engine.RunFrames(2);
    EXPECT_EQ(log.collisionExit, 1);
    EXPECT_EQ(log.triggerEnter, 1) << "a trigger stay never comes without its enter";
    floor.GetComponent<BoxCollider>()->SetIsTrigger(false);
    engine.RunFrames(2);
    EXPECT_EQ(log.triggerExit, 1);
}

// The lower box of a sleeping pair goes away in each of these ways; the upper box must not hang in the air.
struct SupportCase {
    // Used as the suffix of the generated test name, so it must be unique in the suite and made of
    // characters GoogleTest accepts in names.
    const char* name;
    std::function<void(GameObject& support)> remove;
};

class SupportGoes : public PhysicsTest, public ::testing::WithParamInterface<SupportCase> {};

// A sleeping body is not simulated, so removing its support has to wake it. The upper box starts
// at 1.5, resting on the lower one; once that is gone it comes to rest on the floor at 0.5, under
// the limit of 0.7.
TEST_P(SupportGoes, ASleepingBoxAboveFalls) {
    Floor();
    auto& lower = Box("Lower", {0, 0.5f, 0});
    auto& upper = Box("Upper", {0, 1.5f, 0});
    engine.RunSeconds(3);
    // Without this check the box might still be awake and would fall anyway, which would hide a
    // missing wake-up.
    ASSERT_TRUE(upper.GetComponent<Rigidbody>()->IsSleeping());
    GetParam().remove(lower);
    engine.RunSeconds(1.5f);
    EXPECT_LT(upper.transform().position().y, 0.7f);
}

void SetUpIgnoredLayer(GameObject& support) {
    // The layer pair is switched off first, so the layer change on the next line is what ends the
    // contact while the upper box sleeps.
    Physics::IgnoreLayerCollision(0, 9, true);
    support.SetLayer(9);
}

INSTANTIATE_TEST_SUITE_P(Physics, SupportGoes,
                         ::testing::Values(SupportCase{"Destroyed",
                                                       [](GameObject& s) {
                                                           Destroy(s);
                                                       }},
                                           SupportCase{"Deactivated",
                                                       [](GameObject& s) {
                                                           s.SetActive(false);
                                                       }},
                                           SupportCase{"Teleported",
                                                       [](GameObject& s) {
                                                           s.transform().SetPosition({20, 0.5f, 0});
                                                       }},
                                           SupportCase{"ColliderDisabled",
                                                       [](GameObject& s) {
                                                           s.GetComponent<BoxCollider>()->SetEnabled(false);
                                                       }},
                                           SupportCase{"TurnedTrigger",
                                                       [](GameObject& s) {
                                                           s.GetComponent<BoxCollider>()->SetIsTrigger(true);
                                                       }},
                                           SupportCase{"MovedToIgnoredLayer", SetUpIgnoredLayer}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AStaticFloorMovedAwayDropsTheSleepingBodiesOnIt) {
    auto& floor = Floor();
    auto& box = Box("Crate", {0, 0.5f, 0});
    engine.RunSeconds(3);
    ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
    // The floor is 40 deep, so at z 100 it covers 80 to 120 and leaves nothing under the crate.
    // The floor has no Rigidbody: the wake-up has to come from moving a static collider.
    floor.transform().SetPosition({0, -0.5f, 100});
    engine.RunSeconds(1);
    // Free fall covers about 4.9 units in one second, so a crate that woke is far below -1, while
    // one still asleep stays at 0.5.
    EXPECT_LT(box.transform().position().y, -1);
}

// Follows one crate through sleep, a wake-up caused by another body, sleep again and removal while
// awake. A body woken inside the simulation has to be drawn again without any call on its own
// Rigidbody.
TEST_F(PhysicsTest, ASleeperHitByAnotherBodyIsDrawnMovingAndBodiesRemovedAwakeLeaveCleanly) {
    Floor();
    auto& crate = Box("Crate", {0, 0.5f, 0});
    auto* body = crate.GetComponent<Rigidbody>();
    engine.RunSeconds(3);
    ASSERT_TRUE(body->IsSleeping());
    auto& hammer = Box("Hammer", {-3, 0.5f, 0});
    // The faces are 2 units apart, so at 12 units per second the hit comes after roughly 0.17 s,
    // well within the 0.4 s that run next.
    hammer.GetComponent<Rigidbody>()->SetVelocity({12, 0, 0});
    engine.RunSeconds(0.4f);
    EXPECT_GT(crate.transform().position().x, 0.2f) << "woken by the hit, not by the game: still drawn";
    Destroy(hammer); // removed while awake
    engine.RunSeconds(6);
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_EQ(crate.transform().position(), body->position()) << "the drawn pose settles on the last step";
    // Wakes the crate on purpose, so that its removal two frames later happens while it is active,
    // as it did for the hammer.
    body->WakeUp();
    engine.RunFrames(2);
    Destroy(crate); // the last body, awake
    engine.RunFrames(3);
    // The ray starts at y 3 and ends at 0.6, above the floor's top at 0, so the floor itself can't
    // be the hit.
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, Vector3::down(), 2.4f)) << "nothing left above the floor";
}

// Covers both owners of a pose: the crate has a Rigidbody that can hand its last good pose back to
// the transform, while the wall is a static collider that merely keeps its place in the world.
TEST_F(PhysicsTest, ANonFiniteTeleportIsRefusedWithALogLine) {
    auto& box = Box("Crate", {0, 5, 0});
    auto& wall = Box("Wall", {0, 0, 3}, Vector3::one(), false);
    engine.RunFrames(2);
    box.transform().SetPosition({NAN, 0, 0});
    wall.transform().SetPosition({0, INFINITY, 3});
    engine.RunFrames(3);
    EXPECT_TRUE(Vector3::IsFinite(box.transform().position())) << "the transform takes the body's pose back";
    // Three frames ran after the bad pose was set, so a count of exactly one also proves that the
    // message is not repeated each frame.
    EXPECT_EQ(log.Count("Rigidbody on Crate: ignored a non-finite pose; it keeps the body's"), 1);
    EXPECT_EQ(log.Count("Collider on Wall: ignored a non-finite pose"), 1);
    // The wall's near face is at z 2.5, within the ray's reach of 10. The crate is at height 5 and
    // out of the way.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10)) << "the wall stays where it was";
    // A valid teleport has to work again after the refused one; the crate must then fall from 5
    // with finite numbers.
    box.transform().SetPosition({0, 5, 0});
    engine.RunFrames(3);
    EXPECT_TRUE(Vector3::IsFinite(box.GetComponent<Rigidbody>()->velocity())) << "the world was not poisoned";
    EXPECT_LT(box.transform().position().y, 5);
}

// A collider belongs to the nearest Rigidbody at or above its object, and that owner has to be
// worked out again when the hierarchy changes. The three moves go from body to body, from static
// to body, and from body to static.
TEST_F(PhysicsTest, AColliderFollowsItsObjectToTheNearestBodyWhenReparented) {
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    b.transform().SetPosition({10, 0, 0});
    // Kinematic bodies are not pulled by gravity, so A and B stay at x 0 and x 10 where the rays
    // look for them.
    for (auto* go : {&a, &b})
        go->AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& part = GameObject::Create("Part", &a.transform());
    part.AddComponent<BoxCollider>();
    auto& loose = Box("Loose", {0, 0, 20}, Vector3::one(), false);
    engine.RunFrames(3);

    // Casts from 5 above the point to 5 below it. A miss returns a default RaycastHit, so the
    // checks can read its collider and rigidbody as null without a separate flag.
    auto hitAt = [](Vector3 where) {
        RaycastHit hit;
        return Physics::Raycast(where + Vector3{0, 5, 0}, Vector3::down(), hit, 10) ? hit : RaycastHit{};
    };
    ASSERT_EQ(hitAt({0, 0, 0}).rigidbody, a.GetComponent<Rigidbody>());

    // Passing false keeps the local pose: Part, at B's local origin, jumps to x 10, while Loose
    // stays at z 20 because A sits at the world origin.
    part.transform().SetParent(&b.transform(), false);
    loose.transform().SetParent(&a.transform(), false);
    engine.RunFrames(3);
    EXPECT_EQ(hitAt({10, 0, 0}).rigidbody, b.GetComponent<Rigidbody>()) << "moved to the other body";
    EXPECT_EQ(hitAt({0, 0, 0}).collider, nullptr) << "the part left the first body";
    EXPECT_EQ(hitAt({0, 0, 20}).rigidbody, a.GetComponent<Rigidbody>()) << "a static collider joined a body";

    // Here the world pose is kept, so the same collider is looked for at x 10, now with no body
    // above it.
    part.transform().SetParent(nullptr);
    engine.RunFrames(3);
    RaycastHit hit = hitAt({10, 0, 0});
    EXPECT_EQ(hit.collider, part.GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr) << "without a body above it the collider is static";
}

TEST_F(PhysicsTest, AColliderAddedToAChildAfterStartJoinsTheBody) {
    Floor();
    auto& cart = Box("Cart", {0, 0.5f, 0});
    engine.RunSeconds(0.5f);
    auto& arm = GameObject::Create("Arm", &cart.transform());
    // The cart's centre rests at 0.5, which puts the sphere at 2.5. A ray from above therefore
    // meets the arm before the cart's box.
    arm.transform().SetLocalPosition({0, 2, 0});
    arm.AddComponent<SphereCollider>();
    engine.RunSeconds(0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, arm.GetComponent<SphereCollider>());
    EXPECT_EQ(hit.rigidbody, cart.GetComponent<Rigidbody>());
    // Had the late collider been handled as a separate body or static obstacle, it could have
    // disturbed the cart; the centre must still be half a box above the floor.
    EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.05f) << "the compound rests on its box";
}

TEST_F(PhysicsTest, ABodyRemovedUnderItsCollidersLeavesThemStatic) {
    Floor();
    auto& crate = Box("Crate", {0, 0.5f, 0});
    auto& log = crate.AddComponent<Contacts>();
    engine.RunSeconds(0.5f);
    // Destroys only the component. The object, its collider and the counting behaviour stay alive,
    // so the collision exit can still be delivered to them.
    Destroy(crate.GetComponent<Rigidbody>());
    engine.RunSeconds(0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, crate.GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(log.collisionExit, 1) << "two static colliders do not touch";
    auto& ball = Box("Ball", {0, 3, 0});
    engine.RunSeconds(1);
    // The crate's top is at 1 and the ball is a unit box, so it comes to rest with its centre at
    // 1.5. Falling through to the floor would leave it at 0.5.
    EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.05f) << "lands on the now static crate";
}

// What a reaction does to the world while the reports of the same step are still being delivered.
struct ReactionCase {
    const char* name;
    std::function<void(Collider& self, Collider& other)> act;
};

// Runs the configured reaction from inside the enter callbacks, while other reports of the step
// may still be waiting. The function must be set before the first contact, because calling an
// empty std::function throws.
struct Reacting : Behaviour {
    std::function<void(Collider&, Collider&)> act;
    int calls = 0;
    // The counter is raised before the action, since the action may destroy or deactivate this
    // very object.
    void OnTriggerEnter(Collider& other) override {
        ++calls;
        act(*GetComponent<Collider>(), other);
    }
    void OnCollisionEnter(const Collision& c) override {
        ++calls;
        act(*GetComponent<Collider>(), *c.collider);
    }
};

class ReactionEdits : public PhysicsTest, public ::testing::WithParamInterface<ReactionCase> {};

// Three crates drop through a static trigger zone onto the floor, and both the zone and the crates
// react to being entered. The crates start level, so they reach the zone together and an early
// reaction can invalidate objects named in later reports.
TEST_P(ReactionEdits, TheRestOfTheStepStaysSound) {
    SceneManager::Register(930, "ReactionScene", [] { GameObject::Create("Empty"); });
    Floor();
    auto& zone = Box("Zone", {0, 1, 0}, {3, 1, 3}, false);
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    // Held as a Ref because a reaction may destroy the zone. It is tested before use after the
    // run, when the plain references to the zone may no longer be valid.
    Ref<Reacting> zoneReaction(&zone.AddComponent<Reacting>());
    zone.AddComponent<Contacts>();
    zoneReaction->act = GetParam().act;
    for (int i = 0; i < 3; ++i) {
        // Gives x values of -1.1, 0 and 1.1. Unit boxes are then 0.1 apart and do not touch each
        // other, yet all overlap the zone, which spans -1.5 to 1.5.
        auto& crate = Box("Crate", {i * 1.1f - 1.1f, 3, 0});
        crate.AddComponent<Reacting>().act = GetParam().act;
        crate.AddComponent<Contacts>();
    }
    engine.RunSeconds(2);
    if (engine.activeScene().name() == "ReactionScene")
        return; // the load took everything; reaching here without a fault is the test
    if (zoneReaction) {
        EXPECT_GT(zoneReaction->calls, 0);
    }
    // Triggers are included so that the zone is checked too. Whatever the reactions removed or
    // disabled must no longer turn up in a query.
    for (auto* c :
         Physics::OverlapSphere({0, 1, 0}, 5, Physics::AllLayers, QueryTriggerInteraction::Collide)) {
        EXPECT_TRUE(c->isActiveAndEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ReactionEdits,
    ::testing::Values(ReactionCase{"DestroyOther",
                                   [](Collider&, Collider& o) {
                                       Destroy(o.gameObject());
                                   }},
                      ReactionCase{"DestroySelf",
                                   [](Collider& s, Collider&) {
                                       Destroy(s.gameObject());
                                   }},
                      ReactionCase{"DeactivateOther",
                                   [](Collider&, Collider& o) {
                                       o.gameObject().SetActive(false);
                                   }},
                      ReactionCase{"DeactivateSelf",
                                   [](Collider& s, Collider&) {
                                       s.gameObject().SetActive(false);
                                   }},
                      ReactionCase{"DisableOtherCollider",
                                   [](Collider&, Collider& o) {
                                       o.SetEnabled(false);
                                   }},
                      ReactionCase{"RemoveOtherBody",
                                   [](Collider&, Collider& o) {
                                       // The floor and the zone start without a Rigidbody, so the
                                       // pointer can be null when a crate reacts to them.
                                       if (auto* rb = o.attachedRigidbody())
                                           Destroy(rb);
                                   }},
                      ReactionCase{"AddBodyToSelf",
                                   [](Collider& s, Collider&) {
                                       // Crates already own a body, so this changes the zone. The
                                       // test also stops later enters from adding a second
                                       // Rigidbody to it.
                                       if (!s.GetComponent<Rigidbody>())
                                           s.gameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
                                   }},
                      ReactionCase{"ToggleKinematic",
                                   [](Collider& s, Collider&) {
                                       // For a crate this flips on each enter it receives, so the
                                       // trigger report and the later floor contact can switch it
                                       // to kinematic and back.
                                       if (auto* rb = s.attachedRigidbody())
                                           rb->SetIsKinematic(!rb->isKinematic());
                                   }},
                      ReactionCase{"ToggleTrigger",
                                   [](Collider& s, Collider&) {
                                       s.SetIsTrigger(!s.isTrigger());
                                   }},
                      ReactionCase{
                          "SpawnAndCast",
                          [](Collider& s, Collider&) {
                              // Creates a body, pushes it before it has ever been stepped, and
                              // queries the world, all from inside a callback. The query results
                              // are dropped: what matters is that the calls can be made at this
                              // point.
                              auto& go = GameObject::Create("Spawned");
                              go.transform().SetPosition(s.transform().position() + Vector3{0, 4, 0});
                              go.AddComponent<BoxCollider>();
                              go.AddComponent<Rigidbody>().AddForce({0, 1, 0}, ForceMode::Impulse);
                              Physics::Raycast(s.transform().position() + Vector3{0, 10, 0}, Vector3::down());
                              Physics::OverlapSphere(s.transform().position(), 2);
                          }},
                      ReactionCase{"LoadScene",
                                   [](Collider&, Collider&) {
                                       // The id is the one registered at the start of the test
                                       // body, with a scene that holds a single empty object.
                                       SceneManager::LoadScene(930);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds a collider while its own scene is being torn down, so physics is asked for a new shape at a
// moment when the old world is on its way out.
struct DebrisOnDestroy : Behaviour {
    void OnDestroy() override { GameObject::Create("Debris").AddComponent<BoxCollider>(); }
};

// The player outlives its scene while resting on that scene's floor. Each load must drop the old
// world, carry the player's body into the new one and forget the old contact without reporting an
// exit.
TEST_F(PhysicsTest, SceneLoadsWithBodiesInContactLeaveOneWorldAndMoveTheSurvivors) {
    SceneManager::Register(931, "Yard", [] {
        auto& floor = GameObject::Create("YardFloor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        floor.AddComponent<DebrisOnDestroy>();
        auto& crate = GameObject::Create("YardCrate");
        crate.transform().SetPosition({3, 0.5f, 0});
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<Rigidbody>();
        crate.AddComponent<Contacts>();
    });
    engine.LoadSceneNow(931);
    auto& player = Box("Player", {0, 0.5f, 0});
    auto& log = player.AddComponent<Contacts>();
    // Keeps the player, and with it the counter reference read after the loads, alive across all
    // three of them.
    DontDestroyOnLoad(player);
    engine.RunSeconds(1);
    ASSERT_EQ(log.collisionEnter, 1);
    for (int load = 0; load < 3; ++load) {
        // Lifted clear of the floor, so that every load ends in a fresh landing: one enter before
        // the loop and three inside it make the 4 expected below.
        player.transform().SetPosition({0, 2, 0});
        SceneManager::LoadScene(931);
        engine.RunSeconds(1);
    }
    // The debris collider created during each teardown must not keep an old world alive or start
    // an extra one.
    EXPECT_EQ(engine.GetSystem<PhysicsSystem>()->worldCount(), 1);
    EXPECT_EQ(log.collisionExit, 0) << "a floor that leaves with its scene reports no exit";
    EXPECT_EQ(log.collisionEnter, 4) << "the player lands on each new floor";
    EXPECT_NEAR(player.transform().position().y, 0.5f, 0.05f);
}

// A collider that survives the load is switched on from another object's OnDestroy, in the middle
// of the teardown. It must end up in the world of the new scene and not in the one being
// discarded.
TEST_F(PhysicsTest, ASurvivorEnabledWhileTheSceneIsTornDownLandsInTheNextWorld) {
    struct EnableOnDestroy : Behaviour {
        Collider* target = nullptr;
        void OnDestroy() override { target->SetEnabled(true); }
    };
    SceneManager::Register(932, "Plain", [] {
        auto& floor = GameObject::Create("PlainFloor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    });
    engine.LoadSceneNow(932);
    auto& ghost = Box("Ghost", {0, 3, 0});
    DontDestroyOnLoad(ghost);
    auto& collider = *ghost.GetComponent<BoxCollider>();
    collider.SetEnabled(false);
    // Without this the ghost, whose collider is off, would drop through the floor; kinematic, it
    // waits at height 3 for the ray.
    ghost.GetComponent<Rigidbody>()->SetIsKinematic(true);
    // Created after scene 932 was loaded and not marked to survive, so reloading the scene
    // destroys it and fires the callback.
    GameObject::Create("Trigger").AddComponent<EnableOnDestroy>().target = &collider;
    SceneManager::LoadScene(932);
    engine.RunFrames(2);
    EXPECT_EQ(engine.GetSystem<PhysicsSystem>()->worldCount(), 1);
    // The ghost's top is at 3.5. The ray ends at y 2.5 and can't reach the floor at 0, so a hit
    // has to be the ghost.
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), 7.5f)) << "the ghost is in the active world";
}

// Each way the hinge loses a side: nothing may read a freed body, and the door stays where it hung.
struct HingeCase {
    const char* name;
    std::function<void(GameObject& frame, GameObject& door)> act;
};

class HingeLoses : public PhysicsTest, public ::testing::WithParamInterface<HingeCase> {};

// Notes where the pivot is in world space, removes one side of the joint and checks that the pivot
// has hardly moved a second later. The cases leave the door object itself alive, so its transform
// can be read afterwards.
TEST_P(HingeLoses, TheDoorStaysWhereItHung) {
    auto& hinge = HangDoor();
    auto& door = hinge.gameObject();
    engine.RunSeconds(1);
    Vector3 pivot = door.transform().TransformPoint(hinge.anchor());
    // The frame is looked up through the joint before the action runs, as the connected body may
    // be gone afterwards.
    GetParam().act(hinge.connectedBody()->gameObject(), door);
    engine.RunSeconds(1);
    EXPECT_LT(Vector3::Distance(door.transform().TransformPoint(hinge.anchor()), pivot), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Physics, HingeLoses,
                         ::testing::Values(HingeCase{"FrameDestroyed",
                                                     [](GameObject& f, GameObject&) {
                                                         Destroy(f);
                                                     }},
                                           HingeCase{"FrameBodyDestroyed",
                                                     [](GameObject& f, GameObject&) {
                                                         Destroy(f.GetComponent<Rigidbody>());
                                                     }},
                                           HingeCase{"FrameDeactivatedAndBack",
                                                     [](GameObject& f, GameObject&) {
                                                         f.SetActive(false);
                                                         // Lets the engine run with the frame inactive, so
                                                         // the joint really goes through the loss before the
                                                         // frame returns. The door must hang in place during
                                                         // these frames as well.
                                                         Engine::current().RunFrames(2);
                                                         f.SetActive(true);
                                                     }},
                                           HingeCase{"DoorBodyDestroyed",
                                                     [](GameObject&, GameObject& d) {
                                                         Destroy(d.GetComponent<Rigidbody>());
                                                     }},
                                           HingeCase{"BothDestroyed",
                                                     [](GameObject& f, GameObject& d) {
                                                         Destroy(f);
                                                         // Both ends of the joint go between the same two
                                                         // frames. Only the door's body is destroyed, because
                                                         // the test still reads the door's transform.
                                                         Destroy(d.GetComponent<Rigidbody>());
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A radius of zero is a valid point query: x 0.2 is inside the crate, which reaches from -0.5 to
// 0.5, and x 3 is outside. Negative, NaN and infinite radii must return nothing and leave a log
// line.
TEST_F(PhysicsTest, OverlapSphereTakesRadiusZeroAsAPointAndRefusesBadRadii) {
    Box("Crate", {0, 0, 0}, Vector3::one(), false);
    engine.RunFrames(1);
    EXPECT_EQ(Physics::OverlapSphere({0.2f, 0, 0}, 0).size(), 1u) << "the point lies inside the crate";
    EXPECT_TRUE(Physics::OverlapSphere({3, 0, 0}, 0).empty());
    struct Bad {
        float radius;
    };
    for (Bad bad : {Bad{-1}, Bad{NAN}, Bad{INFINITY}}) {
        // Emptied for each radius; otherwise the line written for the first bad value would
        // satisfy the check for the others.
        log.lines.clear();
        EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, bad.radius).empty()) << bad.radius;
        EXPECT_FALSE(log.lines.empty()) << bad.radius;
    }
}

} // namespace
} // namespace engine::testing

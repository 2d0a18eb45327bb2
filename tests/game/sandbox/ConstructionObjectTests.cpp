/*
 * Pins down how construction objects are dragged, turned, frozen, connected, highlighted and
 * destroyed, both the plain ones and their special kinds. The tests spawn objects into the sandbox
 * world, call them directly and read the result from the rigid body, the layers, the two line
 * children or the joint. A free object moves through its body and needs frames to get anywhere,
 * while a frozen one and a preview are placed at once. A connection runs through OnBeginConnect,
 * TryConnect and Disconnect in that order.
 */
#include "SandboxWorld.h"

#include "engine/core/Object.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/sandbox/CollectObject.h"
#include "game/sandbox/ConstructionBot.h"
#include "game/sandbox/DeleteObject.h"
#include "game/sandbox/PreviewObject.h"

#include <cmath>

using namespace ConstructionSystem;
using engine::Vector3;

namespace {
// Differs from every layer the tests give their objects, so a moved layer cannot be mistaken for
// an old one.
constexpr int kMoveLayer = 18;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST_F(SandboxWorld, AddingTheComponentAddsARigidBodyAndCreationTakesBodyColliderLayerAndHidesTheLines) {
    auto& object = Spawn("Crate", {0, 3, 0}, 5);
    ASSERT_NE(object.rigidBody(), nullptr);
    EXPECT_EQ(object.rigidBody(), object.GetComponent<engine::Rigidbody>());
    EXPECT_NE(object.collision(), nullptr);
    EXPECT_FALSE(object.gameObject().transform().Find("ConnectingLine")->gameObject().activeSelf());
    EXPECT_FALSE(object.gameObject().transform().Find("ConnectLine")->gameObject().activeSelf());
    EXPECT_FALSE(object.isFreezed());
    EXPECT_FALSE(object.isConnected());

    auto& bare = engine::GameObject::Create("Bare");
    auto& other = bare.AddComponent<ConstructionObject>();
    // Exactly one body: adding the component to a bare object supplies what it needs without
    // doubling it.
    EXPECT_EQ(bare.GetComponents<engine::Rigidbody>().size(), 1u);
    EXPECT_NE(other.rigidBody(), nullptr);
}

TEST_F(SandboxWorld, ADragSetsASpeedOfTenTimesTheSquaredDistanceCappedAtOneHundred) {
    struct Case {
        float distance;
        float speed;
    };
    // The speed is the smaller of 10 * d * d and 100. A distance of 0.5 gives 10 * 0.25 = 2.5 and
    // 2 gives 40, while 5 would give 250 and is held at 100. The cap takes over at a distance of
    // about 3.16.
    for (Case c : {Case{0.5f, 2.5f}, Case{1, 10}, Case{2, 40}, Case{5, 100}, Case{50, 100}}) {
        auto& object = Spawn("Crate", {0, 3, 0});
        object.MoveToPosition({0, 3, c.distance});
        Vector3 velocity = object.rigidBody()->velocity();
        EXPECT_NEAR(velocity.magnitude(), c.speed, 1e-3f) << "distance " << c.distance;
        EXPECT_NEAR(velocity.z, velocity.magnitude(), 1e-3f) << "towards the target";
        // All cases spawn at the same point, so the crate is removed and a frame run before the
        // next one appears there.
        engine::Destroy(object.gameObject());
        engine.RunFrames(1);
    }
}

TEST_F(SandboxWorld, ADragTargetAtTheBodysPositionGivesZeroVelocity) {
    auto& object = Spawn("Crate", {0, 3, 0});
    // The body starts with a speed of 4, so a drag that merely skipped the tiny offset would leave
    // that speed in place and fail.
    object.rigidBody()->SetVelocity({4, 0, 0});
    object.MoveToPosition({0.000001f, 3, 0});
    ExpectNear(object.rigidBody()->velocity(), Vector3::zero());
}

TEST_F(SandboxWorld, ADragPullsTheObjectToItsTargetThroughThePhysics) {
    auto& object = Spawn("Crate", {0, 0.5f, 0});
    for (int frame = 0; frame < 120; ++frame) {
        // The speed is worked out anew from the distance left, so the drag has to be repeated and
        // slows down near the target: at 0.3 it is only 10 * 0.09 = 0.9. The tolerance allows for
        // the remainder.
        object.MoveToPosition({3, 0.5f, 0});
        engine.RunFrames(1);
    }
    EXPECT_NEAR(object.rigidBody()->position().x, 3, 0.3f);
}

TEST_F(SandboxWorld, AFrozenObjectIsPlacedAndTurnedExactlyWithoutPhysics) {
    auto& object = Spawn("Crate", {0, 3, 0});
    object.ChangeFreezeState();
    EXPECT_TRUE(object.isFreezed());
    EXPECT_TRUE(object.rigidBody()->isKinematic());
    object.MoveToPosition({2, 4, 1});
    object.Turn({0, 90, 0});
    ExpectNear(object.transform().position(), {2, 4, 1});
    EXPECT_EQ(object.transform().rotation(), engine::Quaternion::Euler(0, 90, 0));
    // A free body would fall during this second; the kinematic one has to hold its place.
    engine.RunSeconds(1);
    ExpectNear(object.transform().position(), {2, 4, 1}, 1e-3f);

    object.ChangeFreezeState();
    EXPECT_FALSE(object.isFreezed());
    EXPECT_FALSE(object.rigidBody()->isKinematic());
}

TEST_F(SandboxWorld, AFreeObjectTurnsInTheNextPhysicsStep) {
    auto& object = Spawn("Crate", {0, 3, 0});
    object.Turn({0, 45, 0});
    // Directly after the call the body is still turned the old way. The rotation arrives with a
    // physics step, and the two frames below are long enough to hold one.
    EXPECT_GT(engine::Quaternion::Angle(object.rigidBody()->rotation(), engine::Quaternion::Euler(0, 45, 0)),
              1);
    engine.RunFrames(2);
    EXPECT_LT(engine::Quaternion::Angle(object.rigidBody()->rotation(), engine::Quaternion::Euler(0, 45, 0)),
              1);
}

TEST_F(SandboxWorld, DestroyRemovesTheWholeObjectButACollectObjectStays) {
    auto& crate = Spawn("Crate", {0, 3, 0});
    auto& child = engine::GameObject::Create("Part", &crate.transform());
    // The refs turn false once their objects are gone, whereas the plain references must not be
    // used after that.
    engine::Ref<engine::GameObject> crateRef(&crate.gameObject()), childRef(&child);
    auto& pickup = Spawn<CollectObject>("Pickup", {3, 3, 0});
    engine::Ref<CollectObject> pickupRef(&pickup);
    crate.Destroy();
    pickup.Destroy();
    engine.RunFrames(1);
    EXPECT_FALSE(crateRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(pickupRef) << "the book cannot delete mission pickups";
}

TEST_F(SandboxWorld, TheKindsNeverConnectOrFreeze) {
    // The calls go through base class pointers, as from code that does not know which kind it
    // holds.
    std::vector<ConstructionObject*> kinds{&Spawn<ConstructionBot>("Bot", {0, 3, 0}),
                                           &Spawn<CollectObject>("Pickup", {2, 3, 0}),
                                           &Spawn<DeleteObject>("Wall", {4, 3, 0})};
    for (auto* kind : kinds) {
        EXPECT_FALSE(kind->OnBeginConnect()) << kind->objectName();
        EXPECT_FALSE(kind->isConnecting());
        EXPECT_FALSE(kind->gameObject().transform().Find("ConnectingLine")->gameObject().activeSelf());
        kind->ChangeFreezeState();
        EXPECT_FALSE(kind->isFreezed()) << kind->objectName();
        EXPECT_FALSE(kind->rigidBody()->isKinematic());
    }
}

TEST_F(SandboxWorld, ADeleteObjectIsNeitherDraggedNorTurnedButItsLayersStillChange) {
    auto& wall = Spawn<DeleteObject>("Wall", {0, 3, 0});
    // At a distance of 2 a free object would get a speed of 40, so zero velocity shows that the
    // drag was ignored. The turn is checked only after two frames, because even a free object
    // would not have turned before a physics step.
    wall.MoveToPosition({0, 3, 2});
    wall.Turn({0, 90, 0});
    ExpectNear(wall.rigidBody()->velocity(), Vector3::zero());
    engine.RunFrames(2);
    EXPECT_LT(engine::Quaternion::Angle(wall.rigidBody()->rotation(), engine::Quaternion::identity()), 0.5f);
    wall.SetMoveLayer(kMoveLayer);
    EXPECT_EQ(wall.gameObject().layer(), kMoveLayer);
    wall.ResetMoveLayer();
    EXPECT_EQ(wall.gameObject().layer(), 0);
}

TEST_F(SandboxWorld, ResetMoveLayerPutsActiveChildrenOnTheRootsCreationLayerAndInactiveOnesKeepTheirs) {
    auto& object = Spawn("Crate", {0, 3, 0}, 3);
    auto& active = engine::GameObject::Create("Active", &object.transform());
    active.SetLayer(7);
    auto& grandchild = engine::GameObject::Create("Grandchild", &active.transform());
    grandchild.SetLayer(8);
    auto& inactive = engine::GameObject::Create("Inactive", &object.transform());
    inactive.SetLayer(9);
    auto& belowInactive = engine::GameObject::Create("BelowInactive", &inactive.transform());
    belowInactive.SetLayer(10);
    // Only this object is switched off. The one below it stays active in itself, yet it keeps its
    // layer too, because the walk over the children does not go past an inactive one.
    inactive.SetActive(false);

    object.SetMoveLayer(kMoveLayer);
    for (auto* go : {&object.gameObject(), &active, &grandchild})
        EXPECT_EQ(go->layer(), kMoveLayer) << go->name();
    EXPECT_EQ(inactive.layer(), 9);
    EXPECT_EQ(belowInactive.layer(), 10);

    object.ResetMoveLayer();
    // The children end on 3 and not on their former 7 and 8: a reset does not remember the layers
    // they had of their own.
    for (auto* go : {&object.gameObject(), &active, &grandchild})
        EXPECT_EQ(go->layer(), 3) << go->name();
    EXPECT_EQ(inactive.layer(), 9);
    EXPECT_EQ(belowInactive.layer(), 10);
}

TEST_F(SandboxWorld, AHingeConnectionDrawsItsLinesAndCarriesThePartnerThroughTheDragLayers) {
    auto& a = Spawn("A", {0, 3, 0}, 2);
    auto& b = Spawn("B", {3, 3, 0}, 4);
    a.TryConnect(b);
    EXPECT_EQ(a.joint(), nullptr) << "no connection outside the connecting state";

    ASSERT_TRUE(a.OnBeginConnect());
    auto& connecting =
        *a.gameObject().transform().Find("ConnectingLine")->gameObject().GetComponent<engine::LineRenderer>();
    EXPECT_TRUE(connecting.gameObject().activeSelf());
    a.SetEndPointOfConnectLine({1, 3, 0});
    // Converted before the frame runs, because the object falls meanwhile. The stored local point
    // does not change with that fall, so the line still ends there.
    Vector3 endPoint = a.transform().InverseTransformPoint({1, 3, 0}); // kept in local coordinates
    engine.RunFrames(1);
    ASSERT_EQ(connecting.positionCount(), 2);
    ExpectNear(connecting.GetPosition(0), Vector3::zero());
    ExpectNear(connecting.GetPosition(1), endPoint);

    b.gameObject().SetLayer(6); // the partner's layer at connection time is what a reset gives back
    a.TryConnect(b);
    EXPECT_FALSE(a.isConnecting());
    EXPECT_FALSE(connecting.gameObject().activeSelf());
    ASSERT_TRUE(a.isConnected());
    EXPECT_EQ(a.joint()->connectedBody(), b.rigidBody());
    EXPECT_FALSE(a.joint()->autoConfigureConnectedAnchor());
    // The hinge sits at the partner's position, expressed in the local space of the object that
    // owns the joint. For unturned, unscaled objects 3 apart on X that is about (3, 0, 0).
    ExpectNear(a.joint()->anchor(), a.transform().InverseTransformPoint(b.transform().position()));
    auto& connect =
        *a.gameObject().transform().Find("ConnectLine")->gameObject().GetComponent<engine::LineRenderer>();
    EXPECT_TRUE(connect.gameObject().activeSelf());
    engine.RunFrames(1);
    // Both fall while the frame runs, so the line lags the bodies by a step at most.
    ExpectNear(connect.GetPosition(1), a.transform().InverseTransformPoint(b.rigidBody()->position()), 0.02f);

    EXPECT_FALSE(a.OnBeginConnect()) << "already connected";
    a.SetMoveLayer(kMoveLayer);
    EXPECT_EQ(b.gameObject().layer(), kMoveLayer);
    a.ResetMoveLayer();
    // Two rules meet here: A goes back to 2, the layer it was created on, while B gets 6 and not
    // the 4 it was spawned with.
    EXPECT_EQ(a.gameObject().layer(), 2);
    EXPECT_EQ(b.gameObject().layer(), 6);

    a.Disconnect();
    EXPECT_FALSE(a.isConnected());
    EXPECT_EQ(a.joint(), nullptr);
    EXPECT_FALSE(connect.gameObject().activeSelf());
}

TEST_F(SandboxWorld, ConnectingTowardsAnObjectAlreadyHingedToThisOneOnlyEndsTheConnectingState) {
    auto& a = Spawn("A", {0, 3, 0});
    auto& b = Spawn("B", {3, 3, 0});
    ASSERT_TRUE(b.OnBeginConnect());
    // The joint now belongs to B, so A has none of its own and may still begin connecting.
    // Completing that would hinge the same pair twice, so the attempt has to end without a joint
    // or a line.
    b.TryConnect(a);
    ASSERT_TRUE(b.isConnected());
    ASSERT_TRUE(a.OnBeginConnect());
    a.TryConnect(b);
    EXPECT_FALSE(a.isConnecting());
    EXPECT_EQ(a.joint(), nullptr);
    EXPECT_FALSE(a.gameObject().transform().Find("ConnectLine")->gameObject().activeSelf());
}

TEST_F(SandboxWorld, BeginConnectRemovesALeftOverJointWhosePartnerIsGone) {
    auto& a = Spawn("A", {0, 3, 0});
    auto& b = Spawn("B", {3, 3, 0});
    ASSERT_TRUE(a.OnBeginConnect());
    a.TryConnect(b);
    // The joint lives on A and therefore survives the destruction of B. isConnected() turns false
    // although the component is still there, which is the state that the next OnBeginConnect has
    // to clear up.
    engine::Ref<engine::HingeJoint> leftOver(a.joint());
    b.Destroy();
    engine.RunFrames(1);
    EXPECT_FALSE(a.isConnected());
    ASSERT_TRUE(leftOver);
    EXPECT_TRUE(a.OnBeginConnect());
    EXPECT_EQ(a.joint(), nullptr);
    // joint() reads null at once; the component itself is checked a frame later, when its
    // destruction has taken effect.
    engine.RunFrames(1);
    EXPECT_FALSE(leftOver);
}

TEST_F(SandboxWorld, TheHighlightSetsTheOutlineWidthAndWithoutAnOutlineDoesNothing) {
    auto& object = Spawn("Crate", {0, 3, 0});
    object.SetOutlineActive(true); // no outline: nothing happens
    engine::LogCapture log;
    // Without a MeshRenderer there is nothing to outline, so the call logs and leaves the field
    // empty. After the child with a renderer is added, the same call succeeds and puts the outline
    // on that child, not on the root.
    object.TryAddOutline();
    EXPECT_TRUE(log.Contains("Unable to add outline"));
    EXPECT_FALSE(object.outline);

    auto& mesh = engine::GameObject::Create("Mesh", &object.transform());
    mesh.AddComponent<engine::MeshRenderer>();
    object.TryAddOutline();
    ASSERT_TRUE(object.outline);
    EXPECT_EQ(&object.outline->gameObject(), &mesh);
    // A new outline has width 0, so it exists but stays invisible until the highlight sets the
    // width to 10.
    EXPECT_EQ(object.outline->outlineWidth, 0);
    EXPECT_NEAR(object.outline->outlineColor.g, 0.9056604f, 1e-6f);
    object.SetOutlineActive(true);
    EXPECT_EQ(object.outline->outlineWidth, 10);
    object.SetOutlineActive(false);
    EXPECT_EQ(object.outline->outlineWidth, 0);
}

TEST_F(SandboxWorld, APreviewMovesAndTurnsItsTransformDirectly) {
    auto& ghost = engine::GameObject::Create("Ghost").AddComponent<PreviewObject>();
    // The calls go through the two interfaces, so the preview has to keep implementing both. No
    // frame runs before the checks: the transform must hold the new values at once.
    Interfaces::IMovable& movable = ghost;
    Interfaces::ITurnable& turnable = ghost;
    movable.MoveToPosition({1, 2, 3});
    turnable.Turn({0, 30, 0});
    ExpectNear(ghost.transform().position(), {1, 2, 3});
    EXPECT_EQ(ghost.transform().rotation(), engine::Quaternion::Euler(0, 30, 0));
}

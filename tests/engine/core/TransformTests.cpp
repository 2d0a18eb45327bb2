// Transform hierarchy rules: reparenting keeps the world pose, LookAt, version bumps, and the
// children searches that skip inactive objects.
#include "MathTestUtil.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using engine::test::ExpectNear;
using engine::test::ExpectSameRotation;

namespace {
// Each test gets a new fixture, and its Engine exists before the test body creates the first
// object.
struct TransformTest : ::testing::Test {
    Engine engine;
    // Writes local values after the object has its parent, so position, angles and scale are
    // relative to that parent and are world values only without one.
    Transform& Make(const char* name, Vector3 position, Vector3 euler, Vector3 scale,
                    Transform* parent = nullptr) {
        auto& t = GameObject::Create(name, parent).transform();
        t.SetLocalPosition(position);
        t.SetLocalEulerAngles(euler);
        t.SetLocalScale(scale);
        return t;
    }
};
} // namespace

TEST_F(TransformTest, SetParentKeepsTheWorldPoseUnderTurnedAndScaledParents) {
    struct Case {
        Vector3 fromPos, fromEuler, fromScale; // old parent
        Vector3 toPos, toEuler, toScale;       // new parent
    };
    const Case cases[] = {
        {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}, {-4, 0, 1}, {30, 0, 45}, {0.5f, 0.5f, 0.5f}},
        {{0, 0, 0}, {10, 20, 30}, {1, 1, 1}, {5, 5, 5}, {0, -90, 0}, {3, 3, 3}},
        {{2, 0, 0}, {0, 0, 0}, {1, 2, 4}, {0, 1, 0}, {0, 0, 0}, {4, 1, 2}}, // unturned, uneven scale
    };
    for (const Case& c : cases) {
        auto& from = Make("from", c.fromPos, c.fromEuler, c.fromScale);
        auto& to = Make("to", c.toPos, c.toEuler, c.toScale);
        auto& child = Make("child", {1, -1, 2}, {15, 25, 35}, {1, 1, 1}, &from);
        // The world pose is taken once, before any move, so errors that add up over several
        // reparentings count against the same reference.
        const Vector3 pos = child.position(), scale = child.lossyScale();
        const Quaternion rot = child.rotation();
        // The child goes from its old parent to the new one, then to no parent, then back. The
        // cast is needed because all items of a braced list must have one type, and a bare nullptr
        // is no Transform*.
        for (Transform* parent : {&to, static_cast<Transform*>(nullptr), &from}) {
            child.SetParent(parent);
            EXPECT_EQ(child.parent(), parent);
            ExpectNear(child.position(), pos, 1e-4f);
            ExpectSameRotation(child.rotation(), rot);
            ExpectNear(child.lossyScale(), scale, 1e-4f);
        }
        // With false the local values stay and the world pose may jump. The loop ended under
        // "from", so the local position to expect is the old world position seen from there.
        child.SetParent(&to, false);
        ExpectNear(child.localPosition(), from.InverseTransformPoint(pos), 1e-4f); // local values kept
    }
}

TEST_F(TransformTest, LookAtTurnsTheForwardAxisToTheTarget) {
    auto& parent = Make("parent", {3, 0, 0}, {0, 45, 10}, {2, 2, 2});
    // The parent is turned and scaled, so a LookAt that wrote the world rotation straight into the
    // local one would fail here.
    auto& eye = Make("eye", {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, &parent);
    const Vector3 targets[] = {{10, 0, 0}, {-3, 4, -8}, {0, 0, -20}};
    for (Vector3 target : targets) {
        eye.LookAt(target);
        ExpectNear(eye.forward(), (target - eye.position()).normalized(), 1e-4f);
        EXPECT_GT(eye.up().y, 0) << "upright relative to world up";
    }
    const Quaternion before = eye.rotation();
    eye.LookAt(eye.position());
    ExpectSameRotation(eye.rotation(), before); // no direction: no change
    // Looking along world up leaves no sideways axis, since the cross product of forward and up is
    // zero. Only the forward axis is checked, because the roll is then arbitrary.
    eye.LookAt(eye.position() + Vector3{0, 5, 0});
    ExpectNear(eye.forward(), Vector3::up(), 1e-4f); // straight up still looks there
}

TEST_F(TransformTest, TheVersionChangesWhenTheTransformOrAnyParentMoves) {
    auto& grand = Make("grand", {}, {}, {1, 1, 1});
    auto& parent = Make("parent", {}, {}, {1, 1, 1}, &grand);
    auto& child = Make("child", {}, {}, {1, 1, 1}, &parent);
    auto& sibling = Make("sibling", {}, {}, {1, 1, 1}, &grand);
    auto& other = Make("other", {}, {}, {1, 1, 1});
    // One change to the hierarchy, and whether the child's version must differ afterwards. The
    // text names the step when it fails.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool bumps;
    };
    // The steps act on one shared hierarchy, so their order matters. Moving "sibling" leaves the
    // child's version alone at first, but bumps it in the last step, after the child has been hung
    // under it.
    const Step steps[] = {
        {"the grandparent turns", [&] { grand.SetRotation(Quaternion::Euler(0, 10, 0)); }, true},
        {"the parent moves",
         [&] {
             parent.SetLocalPosition({1, 0, 0});
         },
         true},
        {"the parent scales",
         [&] {
             parent.SetLocalScale({2, 2, 2});
         },
         true},
        {"a sibling of the parent moves",
         [&] {
             sibling.SetPosition({0, 3, 0});
         },
         false},
        {"an unrelated object moves",
         [&] {
             other.SetPosition({0, 3, 0});
         },
         false},
        {"the parent is reparented", [&] { parent.SetParent(&other); }, true},
        {"the child is reparented", [&] { child.SetParent(&sibling); }, true},
        {"the new parent moves",
         [&] {
             sibling.SetLocalPosition({0, 0, 9});
         },
         true},
    };
    for (const Step& s : steps) {
        const unsigned before = child.version();
        s.act();
        // Asks only whether the version differs, not by how much, so one change may raise it more
        // than once.
        EXPECT_EQ(child.version() != before, s.bumps) << s.what;
    }
}

namespace {
// The id tells which object's component a search returned.
struct Marker : Behaviour {
    int id = 0;
};
// Returns the new component so that the caller can go on to configure it, for example to disable
// it.
Marker& Mark(GameObject& go, int id) {
    auto& m = go.AddComponent<Marker>();
    m.id = id;
    return m;
}
} // namespace

TEST_F(TransformTest, ChildrenSearchesSkipInactiveObjectsUnlessAsked) {
    auto& root = GameObject::Create("root");
    auto& hidden = GameObject::Create("hidden", &root.transform());
    auto& deep = GameObject::Create("deep", &hidden.transform());
    auto& shown = GameObject::Create("shown", &root.transform());
    // The tree is root with the children hidden and shown, in that order, and deep under hidden.
    // Marker 1 sits on an active object under a parent that is about to go inactive, marker 2 is
    // disabled on an active object.
    Mark(deep, 1);
    Mark(shown, 2).SetEnabled(false);
    hidden.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 2) << "disabled components are still found";
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true)->id, 1) << "depth first, in child order";
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    // The upward search starts at the object itself, and finds its marker even though deep is
    // inactive through its parent.
    EXPECT_EQ(deep.GetComponentInParent<Marker>()->id, 1);
    // Neither hidden nor root has a marker, and the one below on deep must not count.
    EXPECT_EQ(hidden.GetComponentInParent<Marker>(), nullptr);
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnAncestor) {
    auto& a = Make("a", {}, {}, {1, 1, 1});
    auto& b = Make("b", {}, {}, {1, 1, 1}, &a);
    // Has to exist before the SetParent calls, whose messages it counts.
    LogCapture log;
    a.SetParent(&b);
    a.SetParent(&a);
    // Both refused calls leave the links as they were: a stays a root and b stays under it. Making
    // a its own parent gives the same message as the loop through b, hence the count of 2.
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(log.Count("Cannot parent a under its own child"), 2);
}

/*
 * Follows a cut from request to finished pieces inside a running engine with physics. Request()
 * only queues the work. The cutter carries it out during a later frame and reports through
 * callbacks, which the tests use to collect the new objects. What happens to the original is left
 * to the callback, and CutPieces limits how many pieces stay alive across all cuts.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/CutPieces.h"
#include "engine/slicing/CutTarget.h"
#include "engine/slicing/Cutter.h"
#include "tests/support/Floor.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class CutterTest : public ::testing::Test {
protected:
    // Physics comes first so that the floor and the crates are created in an engine that can
    // simulate them.
    CutterTest() {
        engine.AddSystem<PhysicsSystem>();
        MakeFloor(40);
        cutter = &GameObject::Create("Blade").AddComponent<Cutter>();
    }
    // The limit is static and outlives the fixture, so a test that lowers it would otherwise
    // affect the tests after it.
    ~CutterTest() override { CutPieces::limit = 200; }

    // A crate as props are built: the body on the root, the mesh on a child "Visual".
    CutTarget& Crate(Vector3 position) {
        auto& root = GameObject::Create("Crate");
        root.transform().SetPosition(position);
        root.AddComponent<Rigidbody>().SetMass(10);
        root.AddComponent<BoxCollider>();
        auto& visual = GameObject::Create("Visual", &root.transform());
        auto& renderer = visual.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Primitive(PrimitiveType::Box);
        renderer.sharedMaterial = Material::Create({0.7f, 0.5f, 0.3f, 1});
        auto& target = visual.AddComponent<CutTarget>();
        // The target sits on the child with the mesh, and root tells the cutter which object holds
        // the body and stands for the whole crate.
        target.root = &root;
        return target;
    }

    // Requests a cut by the plane x = `x` and counts the callbacks into `created`.
    void CutAcross(CutTarget& target, float x = 0.1f) {
        // The fields are the target, a point on the plane, its normal, the callback for a cut, the
        // callback for the created pieces, and a last one left empty. The plane is given in world
        // space, so x must lie within the crate's own extent for it to be hit.
        cutter->Request({&target,
                         {x, 0, 0},
                         {1, 0, 0},
                         [this](const CutInfo&) { ++cuts; },
                         [this](const CutInfo& info, const CreationData& data) {
                             lastInfo = info;
                             created.push_back(data);
                         },
                         {}});
    }

    // Declared before engine, so it is built earlier and destroyed later, and can capture what is
    // logged during the engine's whole life.
    LogCapture log;
    Engine engine;
    Cutter* cutter = nullptr;
    int cuts = 0;
    CutInfo lastInfo;
    // Holds copies of the creation data, but the pointers in them refer to live objects and are
    // valid only until those pieces are destroyed.
    std::vector<CreationData> created;
};

TEST_F(CutterTest, FinishesARequestedCutAtItsNextStepWithTwoPhysicalPieces) {
    auto& crate = Crate({0, 0.5f, 0});
    CutAcross(crate);
    // The request alone does nothing yet. The callbacks come from within the frame that follows.
    EXPECT_TRUE(created.empty());
    engine.RunFrames(1);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(lastInfo.target.get(), &crate);
    const auto& data = created.front();
    ASSERT_EQ(data.createdObjects.size(), 2u);
    ASSERT_EQ(data.createdTargets.size(), 2u);
    // Adds up the masses of both pieces, which must give back the crate's 10 however unevenly it
    // was divided.
    float mass = 0;
    for (size_t i = 0; i < 2; ++i) {
        GameObject& piece = *data.createdObjects[i];
        EXPECT_EQ(piece.name(), "CratePiece");
        // Pieces are roots of their own, so destroying the original does not take them along.
        EXPECT_EQ(piece.transform().parent(), nullptr);
        ASSERT_NE(piece.GetComponent<Rigidbody>(), nullptr);
        ASSERT_NE(piece.GetComponent<MeshCollider>(), nullptr);
        auto* renderer = piece.GetComponentInChildren<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // The same material object is passed on, not an instance of it, which lets pieces and
        // crate keep sharing it.
        EXPECT_EQ(renderer->sharedMaterial, crate.meshRenderer()->sharedMaterial);
        // Each piece carries a new CutTarget that points back to it, which is what makes a further
        // cut possible.
        EXPECT_EQ(data.createdTargets[i]->root.get(), &piece);
        mass += piece.GetComponent<Rigidbody>()->mass();
    }
    EXPECT_NEAR(mass, 10, 1e-3f);
    // The side the normal points to comes first; the cutter leaves the cut object to its caller.
    EXPECT_GT(data.createdObjects[0]->transform().position().x, 0.1f);
    // The crate spans -0.5 to 0.5, so the cut at 0.1 leaves one piece on either side of that
    // plane.
    EXPECT_LT(data.createdObjects[1]->transform().position().x, 0.1f);
    EXPECT_TRUE(crate.root->activeInHierarchy());
}

TEST_F(CutterTest, PiecesFallAndComeToRestOnTheFloor) {
    auto& crate = Crate({0, 3, 0});
    // A Ref turns false once its object is destroyed, so it can be tested after the crate is gone.
    // The reference crate itself must not be used by then.
    Ref<GameObject> root = crate.root;
    std::vector<Ref<GameObject>> pieces;
    // Replaced by its pieces, as a game would do it.
    cutter->Request({&crate,
                     {0, 3, 0},
                     {1, 0, 0},
                     {},
                     [&](const CutInfo& info, const CreationData& data) {
                         for (auto* piece : data.createdObjects)
                             pieces.emplace_back(piece);
                         // Opens the gap first, then removes the original, which would otherwise
                         // remain in the same space as its pieces.
                         Cutter::MovePiecesApart(info, data, cutter->separation);
                         Destroy(info.target->root.get());
                     },
                     {}});
    engine.RunSeconds(3);
    ASSERT_EQ(pieces.size(), 2u);
    for (auto& piece : pieces) {
        ASSERT_TRUE(piece);
        // A half is still 1 m tall, so standing on the floor at height 0 its centre is at 0.5.
        EXPECT_NEAR(piece->transform().position().y, 0.5f, 0.02f) << "rests on the floor, not through it";
    }
    EXPECT_FALSE(root);
    // Halves of a unit box have their centres 0.5 apart. The remaining 0.02 is the cutter's
    // separation, so the pieces fell without drifting sideways.
    EXPECT_NEAR(pieces[0]->transform().position().x - pieces[1]->transform().position().x, 0.52f, 0.02f);
}

TEST_F(CutterTest, MovePiecesApartOpensTheGivenGapAlongTheNormal) {
    auto& crate = Crate({0, 0.5f, 0});
    CutAcross(crate, 0);
    engine.RunFrames(1);
    ASSERT_EQ(created.size(), 1u);
    auto& pieces = created.front().createdObjects;
    // No frame runs between these readings and the ones below, so the difference comes from
    // MovePiecesApart and not from physics.
    Vector3 before0 = pieces[0]->transform().position(), before1 = pieces[1]->transform().position();
    Cutter::MovePiecesApart(lastInfo, created.front(), 0.02f);
    // The gap of 0.02 is shared: the first piece moves 0.01 along the normal and the second 0.01
    // against it.
    EXPECT_NEAR(pieces[0]->transform().position().x - before0.x, 0.01f, 1e-5f);
    EXPECT_NEAR(pieces[1]->transform().position().x - before1.x, -0.01f, 1e-5f);
}

TEST_F(CutterTest, SkipsTargetsThatAreGoneMeshlessOrMissedWithoutCallingBack) {
    cutter->SetEnabled(false); // so the first one is gone before the cutter's step
    auto& gone = Crate({0, 0.5f, 0});
    CutAcross(gone);
    // The request is already queued and refers to this target, so the cutter must notice by itself
    // that it no longer exists.
    Destroy(gone.root.get());
    engine.RunFrames(1);
    cutter->SetEnabled(true);
    auto& meshless = Crate({3, 0.5f, 0});
    meshless.meshRenderer()->mesh = nullptr;
    // The plane runs through the middle of this crate, so the missing mesh is the one reason left
    // to skip it.
    CutAcross(meshless, 3);
    auto& missed = Crate({6, 0.5f, 0});
    // This crate reaches from 5.5 to 6.5 and the plane stands at 20.
    CutAcross(missed, 20);
    engine.RunFrames(2);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(cuts, 0);
    EXPECT_TRUE(log.Contains("Cut target Visual has no mesh to cut"));
}

TEST_F(CutterTest, APieceCanBeCutAgain) {
    auto& crate = Crate({0, 0.5f, 0});
    CutAcross(crate, 0);
    engine.RunFrames(1);
    ASSERT_EQ(created.size(), 1u);
    // The piece on the side of the normal, x > 0. It is cut a second time through its own
    // position, now horizontally.
    CutTarget* half = created.front().createdTargets[0];
    cutter->Request({half,
                     half->transform().position(),
                     {0, 1, 0},
                     {},
                     [this](auto&, auto& data) { created.push_back(data); },
                     {}});
    engine.RunFrames(1);
    ASSERT_EQ(created.size(), 2u);
    // The suffix is not added again to a name that already has it.
    EXPECT_EQ(created.back().createdObjects[0]->name(), "CratePiece");
}

TEST_F(CutterTest, OnlyTheNewestPiecesStayOnceTheLimitIsReached) {
    CutPieces::limit = 5;
    std::vector<Ref<GameObject>> pieces;
    // The crates stand 3 m apart so that they do not touch. Four cuts make eight pieces, three
    // more than the limit.
    for (int i = 0; i < 4; ++i)
        cutter->Request({&Crate({i * 3.0f, 0.5f, 0}),
                         {i * 3.0f, 0, 0},
                         {1, 0, 0},
                         {},
                         [&](const CutInfo&, const CreationData& data) {
                             for (auto* piece : data.createdObjects)
                                 pieces.emplace_back(piece);
                         },
                         {}});
    engine.RunFrames(1);
    // One frame completes all four queued cuts, and the callbacks saw every piece, including those
    // removed by the limit.
    ASSERT_EQ(pieces.size(), 8u);
    EXPECT_EQ(CutPieces::alive(), 5);
    // The surplus pieces no longer count as alive, and after one more frame their objects are
    // really gone and the Refs turn false.
    engine.RunFrames(1);
    // Pieces are listed in order of creation. With 8 made and 5 allowed, 0, 1 and 2 are the oldest
    // and have to go.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(static_cast<bool>(pieces[i]), i >= 3) << "piece " << i;
}

} // namespace
} // namespace engine

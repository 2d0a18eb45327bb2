/*
 * Swings a blade through real physics in a headless engine and checks what becomes of the props
 * and characters it hits. The fixture puts a melee damager and the cutter on one blade, and each
 * hit the damager lands is what the cutter acts on. A test places its objects, runs a frame,
 * swings, then reads the outcome from the scene's root names and the captured log, because a cut
 * object is replaced by new roots named after it plus "Piece". The cutter remembers when it may
 * cut next, so a later swing in the same test depends on the time since the previous cut.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/CutTarget.h"
#include "game/sandbox/KatanaCut.h"
#include "kit/character/AutoDestroy.h"
#include "kit/character/Health.h"
#include "kit/weapons/MeleeDamager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {
// A layer index, not a mask: SetLayer takes it as it is, while the blade's character mask needs 1
// << 9.
constexpr int kCharacters = 9;

// A blade at (0, 1, 0) cutting by the plane x = 0 (its forward axis is +x), a floor below.
struct KatanaTest : ::testing::Test {
    KatanaTest() {
        Log::SetEchoToStderr(false);
        engine.AddSystem<PhysicsSystem>();
        auto& floor = GameObject::Create("Floor");
        // The box is one unit high, so a centre at -0.5 puts the floor's top at y = 0.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        auto& blade = GameObject::Create("Blade");
        blade.transform().SetPosition({0, 1, 0});
        blade.transform().SetForward(Vector3::right());
        damager = &blade.AddComponent<kit::MeleeDamager>();
        katana = &blade.AddComponent<KatanaCut>();
        katana->_damager = damager;
        katana->_characterLayer = 1 << kCharacters;
    }

    // A prop as templates build them: body on the root, the mesh on a child carrying the cut target.
    GameObject& Prop(const char* name, Vector3 at, Vector3 size = Vector3::one()) {
        auto& root = GameObject::Create(name);
        root.transform().SetPosition(at);
        root.AddComponent<Rigidbody>();
        root.AddComponent<BoxCollider>().SetSize(size);
        auto& mesh = GameObject::Create("Mesh", &root.transform());
        // The size scales the mesh child alone. The root keeps unit scale, and its collider gets
        // the same size through SetSize.
        mesh.transform().SetLocalScale(size);
        mesh.AddComponent<MeshRenderer>().mesh = Mesh::Primitive(PrimitiveType::Box);
        // The target sits on the child but points at the root, so a cut of the mesh can remove the
        // whole prop.
        mesh.AddComponent<CutTarget>().root = &root;
        return root;
    }
    // A prop on the character layer that starts at full health. Its auto-destroy delay of 5 s is
    // long on purpose: a body that vanishes within a few frames shows that the cut overrode the
    // delay.
    kit::Health& Character(Vector3 at, float health = 100) {
        auto& root = Prop("Zombie", at, {0.6f, 1.8f, 0.6f});
        root.SetLayer(kCharacters);
        auto& h = root.AddComponent<kit::Health>();
        h.maxHealth = h.currentHealth = health;
        root.AddComponent<kit::AutoDestroy>().delay = 5;
        return h;
    }
    // One swing of the blade, then `seconds` of play.
    void Swing(float seconds = 0.1f) {
        // The swing window is shorter than the default 0.1 s of play, so the swing is over when
        // this returns.
        damager->BeginSwing(0.05f);
        engine.RunSeconds(seconds);
    }
    // Counts live roots of exactly this name. Objects waiting for destruction are skipped because
    // they can still be listed among the roots.
    int Count(const char* name) {
        auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
        return static_cast<int>(std::count_if(roots.begin(), roots.end(), [&](GameObject* go) {
            return go->name() == name && !go->destroyPending();
        }));
    }
    // Counts the cuts logged since the test began. The number is cumulative, so a second swing
    // adds to the first one's result.
    int Cuts() {
        return static_cast<int>(
            std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
                return line.starts_with("Cut ") && line.ends_with(" into 2 pieces");
            }));
    }

    // Declared before the engine, so it is destroyed after it and still captures what is logged
    // during the engine's teardown.
    LogCapture log;
    Engine engine;
    kit::MeleeDamager* damager = nullptr;
    KatanaCut* katana = nullptr;
};

TEST_F(KatanaTest, AHitReplacesACrateNearTheBladeByItsTwoPiecesPushedApart) {
    // The unit crate spans x from -0.3 to 0.7, so the plane x = 0 passes through it, and its root
    // is about 0.73 from the blade. The Ref turns false once the crate is destroyed.
    Ref<GameObject> crate = &Prop("Crate", {0.2f, 0.5f, 0.5f});
    engine.RunFrames(1);
    Swing();
    EXPECT_FALSE(crate);
    ASSERT_EQ(Count("CratePiece"), 2);
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    std::vector<GameObject*> pieces;
    // The copy keeps the order of the roots, so the index checks below also test which piece is
    // listed first.
    std::copy_if(roots.begin(), roots.end(), std::back_inserter(pieces),
                 [](GameObject* go) { return go->name() == "CratePiece"; });
    EXPECT_GT(pieces[0]->transform().position().x, 0) << "the side the blade's forward points to first";
    EXPECT_LT(pieces[1]->transform().position().x, 0);
    EXPECT_GT(katana->nextCutTime(), 0);
}

// Each plank reaches 1.6 from its root along z, so both extend past the blade, to z = -0.11 and
// -0.09. The root distances of 1.49 and 1.51 fall on either side of the limit, and that alone
// decides the outcome.
TEST_F(KatanaTest, NearnessIsJudgedByTheRootsPositionOnly) {
    struct Case {
        float distance;
        bool cut;
    };
    for (auto [distance, cut] : {Case{1.49f, true}, Case{1.51f, false}}) {
        // A long plank reaching into the blade's plane, its root `distance` from the blade.
        Ref<GameObject> plank = &Prop("Plank", {0, 1, distance}, {1, 0.2f, 3.2f});
        engine.RunFrames(1);
        // Playing on for 0.4 s also outlasts the cut delay. Otherwise the second case could pass
        // merely because the blade was still cooling down.
        Swing(0.4f);
        EXPECT_EQ(!plank, cut) << distance;
        EXPECT_EQ(Count("PlankPiece"), cut ? 2 : 0) << distance;
        // The prefix matches an uncut plank as well as its pieces, so the next case starts
        // counting from zero.
        for (auto* go : SceneManager::GetActiveScene().GetRootGameObjects())
            if (go->name().starts_with("Plank"))
                Destroy(go);
        engine.RunFrames(1);
    }
}

TEST_F(KatanaTest, ACutComesAtMostOncePerCutDelay) {
    Prop("Crate", {0.2f, 0.5f, 0.3f}, {1, 1, 1});
    engine.RunFrames(1);
    Swing(0.1f); // cuts the crate
    // Facing up, the blade cuts by the plane y = 0.6, which crosses both halves of a crate
    // standing from 0 to 1. The old plane x = 0 would pass between them.
    katana->transform().SetPosition({0, 0.6f, 0});
    katana->transform().SetForward(Vector3::up());
    Swing(0.2f); // 0.1 s later: cooling down
    EXPECT_EQ(Cuts(), 1);
    // One swing cuts both halves, so the total goes from 1 to 3. The delay separates hits in time
    // and does not limit how many objects one hit cuts.
    Swing(0.4f); // 0.3 s after the first: the blade, level now, cuts both pieces
    EXPECT_EQ(Cuts(), 3);
}

TEST_F(KatanaTest, ACutCharacterDiesWhateverItsHealthAndIsRemovedAtOnceWhileItsPiecesStay) {
    // More health than the blade's own damage, so the cut is what kills.
    for (float health : {100.0f, 5000.0f}) {
        kit::Health& zombie = Character({0.1f, 0, 0.6f}, health);
        Ref<GameObject> body = &zombie.gameObject();
        engine.RunFrames(1);
        damager->BeginSwing(0.05f);
        // Stops on the frame in which the cut takes the target away, because the checks below
        // depend on that exact moment. The cap of 30 frames ends the loop if no cut comes.
        for (int frame = 0; frame < 30 && zombie.GetComponentInChildren<CutTarget>(); ++frame)
            engine.RunFrames(1);
        EXPECT_FALSE(zombie.GetComponentInChildren<CutTarget>()) << "cannot be cut again";
        ASSERT_TRUE(zombie.isDead()) << health;
        EXPECT_TRUE(body) << "its death is reported a frame later";
        engine.RunFrames(2);
        EXPECT_FALSE(body) << "auto-destroyed without delay";
        EXPECT_EQ(Count("ZombiePiece"), 2);
        for (auto* go : SceneManager::GetActiveScene().GetRootGameObjects())
            if (go->name() == "ZombiePiece")
                Destroy(go);
        // Lets the cut delay run out and the destroyed pieces go before the next character is
        // placed.
        engine.RunSeconds(0.5f);
    }
}

TEST_F(KatanaTest, ACharacterWithoutHealthOrAutoDestroyIsLoggedAndNotCutTwice) {
    auto& plain = Prop("Dummy", {0.1f, 0.5f, 0.6f});
    plain.SetLayer(kCharacters);
    engine.RunFrames(1);
    Swing(0.1f);
    EXPECT_TRUE(log.Contains("Cut character Dummy has no health; it is not killed"));
    EXPECT_FALSE(plain.GetComponentInChildren<CutTarget>());
    Destroy(&plain);

    kit::Health& lone = Character({0.1f, 0, -0.6f});
    Destroy(lone.GetComponent<kit::AutoDestroy>());
    // Half a second covers both the removal of the auto-destroy component and the cut delay left
    // over from the dummy.
    engine.RunSeconds(0.5f);
    Swing(0.1f);
    EXPECT_TRUE(log.Contains("Cut character Zombie has no auto-destroy; its body stays"));
    // Reading through the reference is valid here because the body stays in the scene without
    // auto-destroy.
    EXPECT_TRUE(lone.isDead());
}

// A child scale of 100 on one piece makes every piece in the list a hundred times smaller, 2 / 100
// = 0.02 on each axis, even the second piece, which has no child. At 99.9 nothing changes.
TEST_F(KatanaTest, APieceScaleOfAHundredIsBroughtBackToSizeAndOthersAreLeft) {
    struct Case {
        float childScale;
        float expected;
    };
    for (auto [childScale, expected] : {Case{100, 0.02f}, Case{99.9f, 2}, Case{1, 2}}) {
        auto& first = GameObject::Create("Piece");
        auto& second = GameObject::Create("Piece");
        for (auto* piece : {&first, &second})
            piece->transform().SetLocalScale({2, 2, 2});
        GameObject::Create("Model", &first.transform()).transform().SetLocalScale({childScale, 1, 1});
        KatanaCut::RestoreImportedScale({{&first, &second}, {}}, "Zombie");
        EXPECT_FLOAT_EQ(second.transform().localScale().y, expected) << childScale;
        EXPECT_FLOAT_EQ(first.transform().localScale().z, expected) << childScale;
    }
    // An empty list and a piece without a child both end in the same log line, hence the count of
    // two below.
    KatanaCut::RestoreImportedScale({}, "Zombie");
    auto& childless = GameObject::Create("Piece");
    KatanaCut::RestoreImportedScale({{&childless}, {}}, "Zombie");
    EXPECT_EQ(log.Count("Cut character Zombie has no piece with a child; piece scales left as created"), 2);
}

TEST_F(KatanaTest, NothingIsCutWithoutAHitOrOutsideTheActiveRoots) {
    auto& hidden = Prop("Crate", {0.2f, 0.5f, 0.5f});
    // A crate in this very place is cut when active, so being inactive is what spares this one.
    hidden.SetActive(false);
    Prop("Far", {6, 0.5f, 0});
    engine.RunSeconds(1);
    EXPECT_EQ(Cuts(), 0) << "no swing";
    Swing(0.2f);
    EXPECT_EQ(Cuts(), 0) << "nothing in reach is active and cuttable";
}

} // namespace

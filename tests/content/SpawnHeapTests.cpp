// Every construction object of the catalogue spawned into a sandbox map settles and stays; the maps keep
// what moves inside them, and their props collide.
#include "GameScenario.h"

#include "content/Layers.h"
#include "content/maps/SandboxMaps.h"
#include "content/scenario/CatalogueHeap.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/sandbox/ConstructionObject.h"
#include "kit/character/CharacterController.h"
#include "kit/character/SceneHub.h"

#include <cmath>

namespace {
constexpr int kMainMenu = 1;
constexpr int kSandbox = 2;

// Opens a sandbox map through its picker tile and finds the map's root by the name of its
// template, which works because instances keep that name.
struct SandboxMaps : GameScenario {
    void OpenMap(int id) {
        // Done before the launch, so the layer rules are in place when the scene creates its
        // bodies.
        content::Layers::SetupCollisionMatrix();
        prefs.SetInt("Tutorial", 1);
        Launch(kMainMenu);
        ASSERT_TRUE(Tap("SandboxButton"));
        ASSERT_TRUE(Tap("SandboxMap" + std::to_string(id))) << "the picker reaches map " << id;
        ASSERT_TRUE(RunUntil([&] { return activeScene() == kSandbox; }));
        Step(2);
    }
    static engine::GameObject* MapRoot(int id) {
        return engine::GameObject::Find(content::SandboxMapTemplates()[static_cast<size_t>(id)]->name());
    }
};

// Runs its tests once for each map id listed at the end of the file.
class EachMap : public SandboxMaps, public ::testing::WithParamInterface<int> {};
} // namespace

TEST_F(SandboxMaps, EveryConstructionObjectSettlesInTheOpenFieldAndStaysAboveTheFloor) {
    OpenMap(0);
    auto heap = content::SpawnCatalogueHeap({-12, 0, -10});
    // Without this bound an empty heap would pass the loop below and prove nothing.
    ASSERT_GE(heap.size(), 30u);
    // Ten seconds at 60 frames a second, so that the heap has come to rest when it is judged.
    Step(600);
    EXPECT_EQ(content::HeapProblem(heap), "");
    for (const auto& entry : heap) {
        if (entry.object) {
            EXPECT_EQ(entry.object->gameObject().name(), entry.name)
                << "instances keep their template's name";
        }
    }
}

TEST_P(EachMap, PutsThePlayerOnItsGroundAndEveryPropCollides) {
    OpenMap(GetParam());
    auto* map = MapRoot(GetParam());
    ASSERT_NE(map, nullptr);
    auto* player = kit::SceneHub::playerInstance.get();
    ASSERT_NE(player, nullptr);
    auto* start = engine::GameObject::Find("PlayerStart");
    ASSERT_NE(start, nullptr);
    // Compared by address with the map's root, so a spawn point placed under another object fails.
    EXPECT_EQ(&start->transform().parent()->gameObject(), map) << "the map brings its spawn point";
    Step(120);
    EXPECT_LT(engine::Vector3::Distance(player->transform().position(), start->transform().position()), 0.3f)
        << "standing on the ground where the map says";
    // Props are the map's direct children, but renderers and colliders are searched through each
    // one's own children too, so a prop built from several parts counts as a whole.
    for (auto* prop : map->transform().children()) {
        const std::string& name = prop->gameObject().name();
        bool drawn = !prop->gameObject().GetComponentsInChildren<engine::MeshRenderer>().empty();
        if (!drawn || name == "Markings")
            continue; // painted lines are meant to be walked over
        EXPECT_FALSE(prop->gameObject().GetComponentsInChildren<engine::Collider>().empty()) << name;
    }
}

TEST_P(EachMap, KeepsABallAndACarThrownAtItsEdgeInside) {
    OpenMap(GetParam());
    struct Thrown {
        const char* name;
        engine::Vector3 at, velocity;
    };
    std::vector<std::pair<engine::Ref<engine::Rigidbody>, const char*>> bodies;
    // Each body starts 30 units from the centre and flies outward. The limit below is 50, so a
    // ball at 40 units a second would cover the remaining 20 in about half a second if nothing
    // stopped it.
    for (Thrown t : {Thrown{"Ball", {30, 1, 0}, {40, 12, 0}}, Thrown{"Car", {0, 0.1f, 30}, {0, 3, 30}},
                     Thrown{"Ball", {-30, 1, 0}, {-40, 25, 0}}}) {
        auto* object = engine::Instantiate(
            engine::Template::Get(t.name)->Prototype<ConstructionSystem::ConstructionObject>(), t.at,
            engine::Quaternion::identity());
        ASSERT_NE(object, nullptr);
        object->rigidBody()->SetVelocity(t.velocity);
        bodies.emplace_back(object->rigidBody(), t.name);
    }
    Step(240);
    for (auto& [body, name] : bodies) {
        // A body that was destroyed on the way also counts as a failure.
        ASSERT_TRUE(body) << name;
        engine::Vector3 p = body->position();
        // The larger of the two distances describes a square: x 30 and z 45 give 45 and pass,
        // while z 50 alone fails.
        EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), 50.0f) << name << " left the map";
        EXPECT_GT(p.y, -1.0f) << name << " fell";
    }
}

// These are the picker's map ids; a new map has to be added here to be covered.
INSTANTIATE_TEST_SUITE_P(SandboxMaps, EachMap, ::testing::Values(0, 1, 2));

// Every construction object of the catalogue spawned into a sandbox map: after ten seconds of play each is
// still there, resting on or above the floor.
#include "GameScenario.h"

#include "content/Layers.h"
#include "content/templates/Catalogue.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/sandbox/ConstructionObject.h"

#include <cmath>

namespace {
constexpr int kMainMenu = 1;
constexpr int kSandbox = 2;

struct SpawnHeap : GameScenario {
    struct Spawned {
        std::string name;
        engine::Ref<ConstructionSystem::ConstructionObject> object;
    };

    // Each object on its own spot of a grid in front of the player, dropped from half a metre.
    std::vector<Spawned> SpawnEveryConstruction() {
        std::vector<Spawned> spawned;
        int slot = 0;
        for (const auto& item : content::ItemCatalogue().GetItems()) {
            auto* object = dynamic_cast<ConstructionSystem::ConstructionObject*>(item.objectItem);
            if (!object)
                continue;
            float x = -15.0f + 6.0f * static_cast<float>(slot % 6);
            float z = 14.0f + 7.0f * static_cast<float>(slot / 6);
            ++slot;
            auto* copy =
                engine::Instantiate(object, engine::Vector3{x, 0.5f, z}, engine::Quaternion::identity());
            spawned.push_back({object->objectName(), copy});
        }
        return spawned;
    }
};
} // namespace

TEST_F(SpawnHeap, EveryConstructionObjectSettlesInASandboxMapAndStaysAboveTheFloor) {
    content::Layers::SetupCollisionMatrix();
    prefs.SetInt("Tutorial", 1);
    Launch(kMainMenu);
    ASSERT_TRUE(Tap("SandboxButton"));
    ASSERT_TRUE(Tap("SandboxMap0"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kSandbox; }));

    auto spawned = SpawnEveryConstruction();
    ASSERT_GE(spawned.size(), 30u);
    Step(600);
    for (const auto& s : spawned) {
        ASSERT_TRUE(s.object) << s.name << " is gone";
        auto& go = s.object->gameObject();
        EXPECT_EQ(go.name(), s.name) << "instances keep their template's name";
        EXPECT_GT(go.transform().position().y, -0.05f) << s.name << " sank into the floor";
        EXPECT_LT(go.transform().position().y, 3.0f) << s.name;
        EXPECT_LT(s.object->rigidBody()->velocity().magnitude(), 0.5f) << s.name << " is not resting";
    }
}

// The per-type lists of enabled components that systems walk instead of every object.
#include "engine/core/Behaviour.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Owns its Entry and pairs Join with Leave, so it is listed just while it is enabled.
struct Listed : Behaviour {
    void OnEnable() override { entry.Join(*this); }
    void OnDisable() override { entry.Leave(); }
    EnabledList<Listed>::Entry entry;
};

// Reads the list of whichever Engine is current, so the same call gives another answer while a
// second Engine is alive.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    EnabledList<Listed>::Current().ForEach([&](Listed& c) { names.push_back(c.name()); });
    return names;
}

struct EnabledListTest : ::testing::Test {
    Engine engine;
};
} // namespace

TEST_F(EnabledListTest, TheListKeepsEnableOrderThroughLeavesAndClosesItsHoles) {
    std::vector<Listed*> items;
    for (const char* name : {"a", "b", "c", "d", "e"})
        items.push_back(&GameObject::Create(name).AddComponent<Listed>());
    items[1]->SetEnabled(false);
    // Deactivating the object must take the component off the list just as disabling it does.
    items[3]->gameObject().SetActive(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c", "e"}));
    items[0]->SetEnabled(false); // more holes than entries: the list closes up
    // Three of the five places are empty by now. Rejoining puts b at the end, not back in its old
    // place before c.
    items[1]->SetEnabled(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "e", "b"}));
    EXPECT_EQ(EnabledList<Listed>::Current().count(), 3u);
}

TEST_F(EnabledListTest, DestroyedComponentsLeaveAndEachEngineHasItsOwnList) {
    auto& kept = GameObject::Create("kept").AddComponent<Listed>();
    auto& gone = GameObject::Create("gone").AddComponent<Listed>();
    Destroy(gone.gameObject());
    // The destroy is carried out during the frame, so the list is read after it.
    engine.RunFrames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept"}));
    {
        // The new Engine becomes the current one, and the outer engine's "kept" must not show up
        // in its list.
        Engine other;
        EXPECT_TRUE(Names().empty());
        GameObject::Create("other").AddComponent<Listed>();
        EXPECT_EQ(Names(), (std::vector<std::string>{"other"}));
    }
    // Of names the engine directly. The predicate accepts anything, so Find returns the first
    // entry, the only one left.
    EXPECT_EQ(EnabledList<Listed>::Of(engine).Find([](Listed&) { return true; }), &kept);
}

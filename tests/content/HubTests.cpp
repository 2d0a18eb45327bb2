/*
 * Checks that GameHub publishes its static state when it is created and clears it when it is
 * destroyed. The hub is built by hand in a bare engine, without a scene, and the preferences live
 * in memory.
 */
#include "content/templates/Catalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/hub/GameHub.h"

#include <gtest/gtest.h>

namespace {
struct Hub : ::testing::Test {
    Hub() {
        engine::Log::SetEchoToStderr(false);
        engine::Prefs::SetStore(&prefs);
        content::RegisterTemplates();
    }
    ~Hub() override { engine::Prefs::SetStore(nullptr); }
    // A hub built as scene data: fields first, then its creation.
    GameHub& Make(bool simulateMobile) {
        // The object is inactive while the component is added and its fields are filled, so the
        // hub starts with its flag and item handler set. Activating it earlier would let it start
        // with the defaults.
        auto& go = engine::GameObject::Create("GameHub");
        go.SetActive(false);
        auto& hub = go.AddComponent<GameHub>();
        hub.simulateMobileDevice = simulateMobile;
        hub._itemHandler = &content::ItemCatalogue();
        go.SetActive(true);
        return hub;
    }
    engine::MemoryPrefStore prefs;
    engine::Engine engine;
};
} // namespace

TEST_F(Hub, TouchControlsFollowTheSimulateFlagOnADesktop) {
    // Running both values in one test also shows that the second hub takes nothing over from the
    // first.
    for (bool simulate : {false, true}) {
        auto& hub = Make(simulate);
        EXPECT_EQ(GameHub::isMobile, simulate);
        EXPECT_EQ(GameHub::itemHandler(), &content::ItemCatalogue());
        EXPECT_FALSE(GameHub::playerInstance) << "this scene has no object tagged Player";
        engine::Destroy(hub.gameObject());
        // The frame lets the destruction finish. The static accessors must then be null before the
        // next hub is made.
        engine.RunFrames(1);
        EXPECT_EQ(GameHub::itemStorage(), nullptr);
        EXPECT_EQ(GameHub::itemHandler(), nullptr);
    }
}

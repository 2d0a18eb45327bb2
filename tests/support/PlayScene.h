#pragma once
// A small play scene on a headless engine, made the way the game's play scenes are: the app's systems
// (physics, drawing on the null backend, UI, tweens, silent audio), an in-memory preference store, a floor,
// the game hub with a small catalogue (the first entries of the content's own, same ids), and the player from
// the content's own player template with its camera and on-screen controls. The scene is built as scene
// data, so every object wakes after the builder; steps run like the main loop: input, then a 1/60 s frame.
// Test programs that use it link pocket_content.
#include "content/templates/Catalogue.h"
#include "content/templates/Player.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/hub/GameHub.h"
#include "game/items/ItemHandler.h"
#include "kit/character/CharacterController.h"
#include "tests/support/Floor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

struct PlayScene : ::testing::Test {
    // The build index the fixture's scene is registered under, clear of the game's five.
    static constexpr int kBuildIndex = 90;
    // How many entries of the content's catalogue the scene's catalogue keeps.
    static constexpr size_t kCatalogueSize = 3;

    PlayScene() {
        engine::Log::SetEchoToStderr(false);
        engine::Prefs::SetStore(&prefs);
        engine::Input::Reset();
        content::RegisterTemplates();
        const auto& all = content::ItemCatalogue().items();
        catalogue = Items::ItemHandler(
            std::vector<Items::HandlerItem>(all.begin(), all.begin() + std::min(kCatalogueSize, all.size())));
        engine.AddSystem<engine::PhysicsSystem>();
        engine.AddSystem<engine::RenderSystem>();
        engine.AddSystem<engine::UISystem>();
        engine.AddSystem<engine::TweenSystem>();
        engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Mode::Null);
        engine::SceneManager::Register(kBuildIndex, "PlayScene", [this] { Build(); });
        engine.LoadSceneNow(kBuildIndex);
    }
    ~PlayScene() override {
        engine::Prefs::SetStore(nullptr);
        engine::Input::Reset();
        engine::Log::SetEchoToStderr(true);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            engine.Frame(engine.headlessFrameTime);
        }
    }
    // Plays until `done` holds, at most `seconds` of game time; false when it never did.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done())
                return true;
            Step();
        }
        return done();
    }
    // Taps a shown UI object by name, as a player would; false when none is shown.
    bool Tap(const std::string& name) {
        if (!engine::UISystem::TapNamed(name))
            return false;
        Step(2);
        return true;
    }
    static kit::CharacterController& player() { return *GameHub::playerInstance.get(); }

    engine::MemoryPrefStore prefs;
    engine::LogCapture log;
    Items::ItemHandler catalogue;
    engine::Engine engine;

private:
    void Build() {
        MakeFloor();
        engine::GameObject::Create("GameHub").AddComponent<GameHub>()._itemHandler = &catalogue;
        content::SpawnPlayer({0, 0.05f, 0});
    }
};

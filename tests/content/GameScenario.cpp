/*
 * Runs the real game for a test by setting the global services first, then building the engine and
 * stepping it by hand. The preference store, the SDK configuration and the input state are shared
 * by the whole process, so the constructor and Launch set them and the destructor puts them back.
 * A test sets its preferences and remoteAdDelay before Launch, and only after it may step, tap or
 * ask for the scene.
 */
#include "GameScenario.h"

#include "content/scenes/Scenes.h"
#include "content/templates/Catalogue.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/levels/GameScenes.h"
#include "sdk/SdkConfig.h"

#include <fstream>

GameScenario::GameScenario() {
    engine::Log::SetEchoToStderr(false);
    engine::Prefs::SetStore(&prefs);
    engine::Input::Reset();
}

GameScenario::~GameScenario() {
    // The engine goes first, while the store and the configuration it was built with are still in
    // place. The store pointer is cleared before the prefs member it points to is destroyed.
    engine.reset();
    sdk::SdkConfig::Use({});
    engine::Prefs::SetStore(nullptr);
    engine::Input::Reset();
}

void GameScenario::Launch(int expected) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the engine starts. A remoteAdDelay of 20 writes {"ad_delay": 20}; set after Launch, it has
    // no effect.
    if (remoteAdDelay)
        std::ofstream(folder / "remote-config.json") << "{\"ad_delay\": " << *remoteAdDelay << "}";
    sdk::SdkConfig config;
    config.dataFolder = folder;
    config.adPresenter = adScreen;
    sdk::SdkConfig::Use(config);

    engine = std::make_unique<engine::Engine>();
    engine->AddSystem<engine::PhysicsSystem>();
    engine->AddSystem<engine::RenderSystem>();
    engine->AddSystem<engine::UISystem>();
    engine->AddSystem<engine::TweenSystem>();
    engine->AddSystem<engine::AudioSystem>(engine::AudioSystem::Mode::Null);
    content::RegisterTemplates();
    content::RegisterScenes();
    engine->LoadSceneNow(Management::GameScenes::startup.buildIndex);
    // A failed assertion leaves only this function, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return activeScene() == expected; }, 15))
        << "stuck in scene " << activeScene();
}

void GameScenario::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Input::BeginFrame();
        engine->Frame(engine->headlessFrameTime);
    }
}

// Checks before each frame and once more after the last, so 0.5 s means up to 30 frames and 31
// checks, and a condition that already holds costs no frame. Time is counted in frames, so the
// limit also runs while the game's time scale is 0.
bool GameScenario::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (done())
            return true;
        Step();
    }
    return done();
}

bool GameScenario::Tap(const std::string& name) {
    if (!engine::UISystem::TapNamed(name))
        return false;
    // Two frames give the game time to act on the tap before the test looks at the result.
    Step(2);
    return true;
}

int GameScenario::activeScene() const {
    return engine::SceneManager::GetActiveScene().buildIndex();
}

std::optional<int> GameScenario::LastParameter(const std::string& event, const std::string& parameter) const {
    auto found = analytics.Find("event-log", event);
    // The emptiness test must come first, as back() needs an element.
    if (found.empty() || !found.back().parameters.contains(parameter))
        return std::nullopt;
    return found.back().parameters[parameter].get<int>();
}

int GameScenario::EventCount(const std::string& event) const {
    return static_cast<int>(analytics.Find("event-log", event).size());
}

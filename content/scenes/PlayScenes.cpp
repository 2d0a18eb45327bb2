// Scenes 2, 3 and 4: the game hub, the player with camera and controls, and a HUD with the way back to the
// main menu. In the sandbox an initializer builds the chosen map, which brings its ground, sun and sky; the
// missions scene has ground, sun and sky, an initializer for the chosen mission or daily level, the
// zombies-left counter and the win screen, which the tutorial has as well, beside its course of lessons.
#include "content/scenes/Scenes.h"
#include "content/templates/Catalogue.h"
#include "content/templates/Player.h"
#include "content/templates/Shapes.h"
#include "content/tutorial/TutorialCourse.h"
#include "content/ui/MissionHud.h"
#include "content/ui/SettingsPanel.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/render/Sky.h"
#include "game/ads/AdMissionCaller.h"
#include "game/ads/AdPolygonCaller.h"
#include "game/hub/GameHub.h"
#include "game/levels/GameScenes.h"
#include "game/levels/InterSceneSettings.h"
#include "game/missions/MissionLevelInitializer.h"
#include "game/missions/SandBoxLevelInitializer.h"
#include "kit/controls/ControlRig.h"

#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {
using namespace content::ui;
using Management::InterSceneSettings;

GameHub& BuildHub(engine::Vector3 playerSpawn, const std::string& playerTemplate = "Player") {
    auto& hub = engine::GameObject::Create("GameHub").AddComponent<GameHub>();
    hub._itemHandler = &ItemCatalogue();
    SpawnPlayer(playerSpawn, playerTemplate);
    return hub;
}

// Ground, sun, sky (backdrop, ambient light and fog) and the hub.
GameHub& BuildWorld(engine::Vector3 playerSpawn = {0, 0.05f, 0},
                    const std::string& playerTemplate = "Player") {
    StaticBox("Ground", {0, -0.5f, 0}, {200, 1, 200}, {0.36f, 0.62f, 0.3f, 1});
    auto& sun = engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = {1, 0.96f, 0.88f, 1};
    light.intensity = 0.8f; // the sky's ambient light makes up the rest
    sun.AddComponent<engine::Sky>();
    return BuildHub(playerSpawn, playerTemplate);
}

engine::RectTransform& BuildHud(GameHub& hub) {
    auto& hud = MakeCanvas("HudCanvas", 10);
    auto& back = MakeButton(hud, "BackButton", "Menu", anchor::topLeft, {220, 100}, {150, -80});
    back.onClick.AddBinding(&hub, &GameHub::GoBackToMainMenu);
    back.shortcut = engine::KeyCode::Escape;
    BuildSettingsPanel(hud);
    return hud;
}

// The win screen hides the on-screen controls, the HUD and `more` when it opens.
void BuildWin(GameHub& hub, engine::RectTransform& hud, engine::GameObject* more = nullptr) {
    std::vector<engine::GameObject*> others{&hud.gameObject()};
    if (more)
        others.push_back(more);
    if (auto* rig = engine::FindObjectOfType<kit::ControlRig>(); rig && rig->mobileScreen)
        others.push_back(rig->mobileScreen.get());
    BuildWinScreen(hub, std::move(others));
}
} // namespace

// The chosen map brings its own ground, sun, sky and walls, and puts the player at its spawn point. The
// initializer comes first, so the map is there before the player's components start.
void BuildSandboxScene() {
    engine::GameObject::Create("SandBoxLevelInitializer").AddComponent<Levels::SandBoxLevelInitializer>();
    auto& hub = BuildHub({0, 0.05f, 0});
    BuildHud(hub);
    // An object of its own: without an ad wrapper the caller removes the object it sits on.
    engine::GameObject::Create("AdPolygonCaller").AddComponent<AdPolygonCaller>();
}

void BuildMissionsScene() {
    auto& hub = BuildWorld();
    // The level exists from the initializer's start on; the HUD's counter starts after it and finds it.
    engine::GameObject::Create("MissionLevelInitializer").AddComponent<Levels::MissionLevelInitializer>();
    engine::GameObject::Create("AdMissionCaller").AddComponent<AdMissionCaller>();
    auto& hud = BuildHud(hub);
    BuildKillsCounter(hud);
    BuildLevelTimer(hud);
    BuildWin(hub, hud);
}

// The course with its lessons; the player carries empty hands and the tool book first.
void BuildTutorialScene() {
    auto& hub = BuildWorld(tutorial::kTutorialStart, "TutorialPlayer");
    auto& hud = BuildHud(hub);
    BuildWin(hub, hud, &tutorial::BuildTutorialCourse());
}

void RegisterScenes() {
    using Management::GameScenes;
    const std::pair<Management::GameScene, void (*)()> builders[] = {
        {GameScenes::startup, BuildStartupScene},   {GameScenes::mainMenu, BuildMainMenuScene},
        {GameScenes::sandBox, BuildSandboxScene},   {GameScenes::missions, BuildMissionsScene},
        {GameScenes::tutorial, BuildTutorialScene},
    };
    for (const auto& [scene, build] : builders)
        engine::SceneManager::Register(scene.buildIndex, std::string(scene.name), build);
}

} // namespace content

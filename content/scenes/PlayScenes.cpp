// Scenes 2, 3 and 4: ground, sky, sun, the game hub, the player with camera and controls, and a HUD with
// the way back to the main menu. The sandbox builds the chosen map; the missions scene the chosen mission or
// daily level (placeholders until the real maps and levels land).
#include "content/maps/SandboxMaps.h"
#include "content/scenes/Scenes.h"
#include "content/templates/Catalogue.h"
#include "content/templates/Player.h"
#include "content/templates/Shapes.h"
#include "content/ui/SettingsPanel.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Sky.h"
#include "game/ads/AdPolygonCaller.h"
#include "game/hub/GameHub.h"
#include "game/levels/GameScenes.h"
#include "game/levels/InterSceneSettings.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {
using namespace content::ui;
using Management::InterSceneSettings;

GameHub& BuildHub(engine::Vector3 playerSpawn) {
    auto& hub = engine::GameObject::Create("GameHub").AddComponent<GameHub>();
    hub._itemHandler = &ItemCatalogue();
    SpawnPlayer(playerSpawn);
    return hub;
}

// Ground, sun, sky (backdrop, ambient light and fog) and the hub.
GameHub& BuildWorld() {
    StaticBox("Ground", {0, -0.5f, 0}, {200, 1, 200}, {0.36f, 0.62f, 0.3f, 1});
    auto& sun = engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = {1, 0.96f, 0.88f, 1};
    light.intensity = 0.8f; // the sky's ambient light makes up the rest
    sun.AddComponent<engine::Sky>();
    return BuildHub({0, 0.05f, 0});
}

engine::RectTransform& BuildHud(GameHub& hub) {
    auto& hud = MakeCanvas("HudCanvas", 10);
    auto& back = MakeButton(hud, "BackButton", "Menu", anchor::topLeft, {220, 100}, {150, -80});
    back.onClick.AddBinding(&hub, &GameHub::GoBackToMainMenu);
    BuildSettingsPanel(hud);
    return hud;
}

// Instantiates list[id] when the id is held and in range; an id out of range is logged and skipped.
void BuildChosen(const char* what, const std::vector<const engine::Template*>& list, std::optional<int> id) {
    if (!id)
        return;
    if (*id < 0 || *id >= static_cast<int>(list.size()) || !list[static_cast<size_t>(*id)]) {
        engine::Log::Warning("There is no {0} {1}", what, *id);
        return;
    }
    engine::Instantiate(*list[static_cast<size_t>(*id)]);
}
} // namespace

// The chosen map brings its own ground, sun and walls, its sky and where the player starts.
void BuildSandboxScene() {
    const SandboxMap& map = SandboxMapFor(InterSceneSettings::sandBoxLevelId);
    if (auto* tmpl = engine::Template::Get(map.templateName))
        engine::Instantiate(*tmpl);
    auto& hub = BuildHub(map.spawn);
    if (auto* camera = engine::GameObject::Find("MainCamera"))
        if (auto* view = camera->GetComponent<engine::Camera>())
            view->backgroundColor = map.sky;
    auto& sky = engine::GameObject::Create("Sky").AddComponent<engine::Sky>();
    sky.horizon = map.sky;
    sky.zenith = {map.sky.r * 0.6f, map.sky.g * 0.75f, map.sky.b, 1};
    BuildHud(hub);
    // An object of its own: without an ad wrapper the caller removes the object it sits on.
    engine::GameObject::Create("AdPolygonCaller").AddComponent<AdPolygonCaller>();
}

void BuildMissionsScene() {
    auto& hub = BuildWorld();
    auto& hud = BuildHud(hub);
    auto& restart = MakeButton(hud, "RestartButton", "Restart", anchor::topRight, {260, 100}, {-160, -80});
    restart.onClick.AddBinding(&hub, &GameHub::RestartMissionLevel);
    auto& next = MakeButton(hud, "NextLevelButton", "Next", anchor::topRight, {260, 100}, {-160, -200});
    next.onClick.AddBinding(&hub, &GameHub::GoToNextMissionLevel);
    BuildChosen("mission", Levels().missionLevels, InterSceneSettings::missionLevelId);
    BuildChosen("daily level", Levels().dailyLevels, InterSceneSettings::dailyLevelId);
}

void BuildTutorialScene() {
    auto& hub = BuildWorld();
    auto& hud = BuildHud(hub);
    MakeText(hud, "TutorialHint",
             "Walk with the joystick or WASD, look by dragging. Menu leads to the main menu.", anchor::top,
             {1500, 90}, {0, -80}, 36);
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

// Scene 1: the main menu with the sandbox map picker, the mission list, the daily mission and settings.
#include "content/scenes/Scenes.h"
#include "content/templates/Catalogue.h"
#include "content/ui/UiFactory.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/analytics/MainMenuEventLogger.h"
#include "game/levels/LevelSwitchManager.h"
#include "game/levels/LevelsData.h"
#include "game/settings/SensitivitySetting.h"

#include <functional>
#include <string>

namespace content {

namespace {
using namespace content::ui;
using Management::LevelSwitchManager;

// The switcher lives in the survivors' scene, so buttons reach it through its instance at click time.
void OnClickSwitch(engine::Button& button, const std::string& tag,
                   std::function<void(LevelSwitchManager&)> go) {
    button.onClick.Add(&button, tag, [go] {
        if (auto* switcher = LevelSwitchManager::instance())
            go(*switcher);
    });
}

engine::RectTransform& ListPanel(engine::RectTransform& canvas, const std::string& name,
                                 const std::string& title) {
    auto& panel = MakePanel(canvas, name, anchor::center, {1100, 760});
    MakeText(panel, name + "Title", title, anchor::top, {1000, 100}, {0, -70}, 60);
    auto& close = MakeButton(panel, name + "Close", "Back", anchor::bottom, {300, 100}, {0, 80});
    engine::Ref<engine::GameObject> self = &panel.gameObject();
    close.onClick.Add(&close, "close", [self] {
        if (self)
            self->SetActive(false);
    });
    panel.gameObject().SetActive(false);
    return panel;
}

// Tile `index` of a list panel, three to a row.
engine::Button& ListTile(engine::RectTransform& panel, const std::string& name, const std::string& label,
                         int index) {
    engine::Vector2 position{-300.0f + 300.0f * (index % 3), 120.0f - 220.0f * (index / 3)};
    return MakeButton(panel, name, label, anchor::center, {260, 180}, position);
}

void SandboxPicker(engine::RectTransform& canvas, engine::Button& open) {
    auto& picker = ListPanel(canvas, "SandboxMapPicker", "Sandbox maps");
    int maps = static_cast<int>(Levels().sandBoxLevels.size());
    for (int i = 0; i < maps; ++i) {
        auto& tile = ListTile(picker, "SandboxMap" + std::to_string(i), "Map " + std::to_string(i + 1), i);
        OnClickSwitch(tile, "open map", [i](LevelSwitchManager& s) { s.OpenSandBox(i); });
    }
    ShowOnClick(open, picker.gameObject());
}

void MissionList(engine::RectTransform& canvas, engine::Button& open) {
    auto& list = ListPanel(canvas, "MissionList", "Missions");
    int missions = static_cast<int>(Levels().missionLevels.size());
    auto* levels = Management::LevelsData::instance();
    int progress = levels ? levels->levelProgress() : 0;
    for (int i = 0; i < missions; ++i) {
        auto& tile = ListTile(list, "Mission" + std::to_string(i), "Mission " + std::to_string(i + 1), i);
        // Missions open up to the stored progress.
        tile.interactable = i <= progress;
        OnClickSwitch(tile, "open mission", [i](LevelSwitchManager& s) { s.OpenMission(i); });
    }
    ShowOnClick(open, list.gameObject());
}

void Settings(engine::RectTransform& canvas, engine::Button& open) {
    auto& panel = ListPanel(canvas, "SettingsPanel", "Settings");
    MakeText(panel, "SensitivityLabel", "Look sensitivity", anchor::center, {800, 70}, {0, 110}, 40);
    auto& slider = MakeSlider(panel, "SensitivitySlider", anchor::center, {700, 40}, {0, 20}, 0.1f, 1.0f);
    auto& setting = panel.gameObject().AddComponent<GameSettings::SensitivitySetting>();
    setting._slider = &slider;
    // The panel wakes its setting when first shown (it was built hidden).
    slider.onValueChanged.Add(&setting, "store", [&setting](float) { setting.OnChangeValue(); });
    ShowOnClick(open, panel.gameObject());
}
} // namespace

void BuildMainMenuScene() {
    auto& cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().backgroundColor = {0.16f, 0.22f, 0.36f, 1};
    auto& sun = engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>().type = engine::LightType::Directional;

    auto& canvas = MakeCanvas("MainMenuCanvas");
    MakeText(canvas, "Title", "Pocket Sandbox", anchor::top, {1400, 180}, {0, -140}, 110);
    auto& logger = canvas.gameObject().AddComponent<MainMenuEventLogger>();

    auto& sandbox = MakeButton(canvas, "SandboxButton", "Sandbox", anchor::center, {520, 130}, {0, 120});
    sandbox.onClick.AddBinding(&logger, &MainMenuEventLogger::LogOpenSandBoxMenu);
    auto& missions = MakeButton(canvas, "MissionsButton", "Missions", anchor::center, {520, 130}, {0, -40});
    missions.onClick.AddBinding(&logger, &MainMenuEventLogger::LogOpenMissionMenu);
    auto& daily = MakeButton(canvas, "DailyMissionButton", "Daily mission", anchor::center, {520, 130},
                             {0, -200}, palette::accent);
    OnClickSwitch(daily, "daily", [](LevelSwitchManager& s) { s.OpenDailyMission(); });
    auto& settings =
        MakeButton(canvas, "SettingsButton", "Settings", anchor::bottomRight, {300, 100}, {-200, 90});

    SandboxPicker(canvas, sandbox);
    MissionList(canvas, missions);
    Settings(canvas, settings);
}

} // namespace content

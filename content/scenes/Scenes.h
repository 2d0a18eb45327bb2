#pragma once
// The five scenes by build index: 0 "Startup", 1 "MainMenu", 2 "Sandbox", 3 "Missions", 4 "Tutorial".
namespace content {

void RegisterScenes();

void BuildStartupScene();
void BuildMainMenuScene();
void BuildSandboxScene();
void BuildMissionsScene();
void BuildTutorialScene();

} // namespace content

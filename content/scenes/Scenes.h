#pragma once
// The builders of the five scenes; their build indices and names come from game/levels/GameScenes.h.
namespace content {

void RegisterScenes();

void BuildStartupScene();
void BuildMainMenuScene();
void BuildSandboxScene();
void BuildMissionsScene();
void BuildTutorialScene();

} // namespace content

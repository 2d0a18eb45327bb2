#pragma once
// Lets automation scripts push the player's on-screen joystick and turn the player's camera.
namespace content {

void InstallScriptHooks();

} // namespace content

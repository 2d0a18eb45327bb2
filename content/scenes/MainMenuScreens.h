#pragma once
// The main menu's screens besides the carousel, each a full-screen opaque panel that the menu's screen
// transitions show one at a time. Each builder returns the screen's root, built hidden.
#include "engine/ui/RectTransform.h"

#include <string>

namespace content::menu {

// The screen transitions' state names: "Show" + the screen's object name.
inline std::string ShowState(const std::string& screen) {
    return "Show" + screen;
}

engine::RectTransform& BuildSandboxMapPicker(engine::RectTransform& canvas);
engine::RectTransform& BuildMissionList(engine::RectTransform& canvas);
engine::RectTransform& BuildSettingsScreen(engine::RectTransform& canvas);
engine::RectTransform& BuildClickerScreen(engine::RectTransform& canvas);

} // namespace content::menu

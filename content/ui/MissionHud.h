#pragma once
// The mission HUD pieces: the win screen (panel "WinMenu" with "WinMainMenuButton", "RestartButton" and
// "NextLevelButton", and the prize tiles "Prize0", "Prize1", ...), the zombies-left counter and the level
// countdown display.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <vector>

class GameHub;

namespace content::ui {

// Registers the prize tile template "PrizeTile".
void RegisterWinScreenTemplates();
// The win screen; `otherMenus` are the in-level panels it hides when it opens.
void BuildWinScreen(GameHub& hub, std::vector<engine::GameObject*> otherMenus);
// The zombies-left label on `hud`; it hides itself outside shoot missions. Build it after the level
// initializer so it starts after the level exists.
void BuildKillsCounter(engine::RectTransform& hud);
// The countdown display "LevelTimerText", hidden until a level's countdown starts it.
void BuildLevelTimer(engine::RectTransform& hud);

} // namespace content::ui

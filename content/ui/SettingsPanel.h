#pragma once
// The object settings panel of the play scenes: "OpenSettingsButton" while a customisable object is seen
// from close by, the panel "SettingsMenu" with a row per setting and its "SettingsMenuExit".
#include "engine/ui/RectTransform.h"

namespace content::ui {

void BuildSettingsPanel(engine::RectTransform& hud);

} // namespace content::ui

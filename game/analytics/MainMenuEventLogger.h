#pragma once
// The main menu's two analytics hooks, bound to the buttons that open the sandbox maps and the missions.
#include "engine/core/Behaviour.h"

class MainMenuEventLogger : public engine::Behaviour {
public:
    void LogOpenSandBoxMenu();
    void LogOpenMissionMenu();
};

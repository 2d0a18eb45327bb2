#pragma once
// The game's five scenes, by build index and name: the one table that the scene registration, the scene
// switcher and the tests read.
#include <string_view>

namespace Management {

struct GameScene {
    int buildIndex;
    std::string_view name;
};

struct GameScenes {
    static constexpr GameScene startup{0, "Startup"};
    static constexpr GameScene mainMenu{1, "MainMenu"};
    static constexpr GameScene sandBox{2, "Sandbox"};
    static constexpr GameScene missions{3, "Missions"};
    static constexpr GameScene tutorial{4, "Tutorial"};
    // In build order.
    static constexpr GameScene all[] = {startup, mainMenu, sandBox, missions, tutorial};
};

} // namespace Management

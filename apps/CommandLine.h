#pragma once
// The executable's command line: the engine's options (window, frames, data folder, script) and the game's
// own (the demo tour and the SDK stand-ins' remote configuration and ad mode).
#include "content/GameOptions.h"
#include "engine/app/AppOptions.h"

#include <string>
#include <vector>

namespace apps {

// The game's name on disk and on screen.
inline constexpr const char* kDataFolderName = "pocket-sandbox";
inline constexpr const char* kWindowTitle = "Pocket Sandbox";

struct CommandLine {
    engine::AppOptions app;
    content::GameOptions game;
    bool showHelp = false;
    std::string error; // non-empty: a bad option; the caller prints it and exits with code 2
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp();

} // namespace apps

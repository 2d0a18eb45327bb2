#pragma once
// The engine's command-line options and the game's names the engine needs (data folder, window title).
// A game parses its own options and hands the rest here, one at a time.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    std::string dataFolderName; // the folder under $XDG_DATA_HOME (or ~/.local/share) when no --data-dir
    std::string windowTitle;
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    std::string scriptText; // a script given as text (the shipped demo); used when no script file is given
    int width = 1280;
    int height = 720;
};

// Reads the engine option at args[i] and its value, moving `i` to the last argument it used. False when
// args[i] is none of the engine's options; a bad or missing value sets `error` (and returns true).
bool ParseAppOption(const std::vector<std::string>& args, size_t& i, AppOptions& options, std::string& error);
// The help lines of the engine's options, each ending in a newline.
std::string AppOptionsHelp(const std::string& dataFolderName);

} // namespace engine

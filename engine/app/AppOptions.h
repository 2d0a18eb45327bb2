#pragma once
// Command-line options of the game executable.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    bool demo = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    std::string scriptText; // a script given as text (the shipped demo); used when no script file is given
    std::optional<std::filesystem::path> remoteConfig;
    std::string adsMode; // empty: from ads.json in the data folder, else ok
    int width = 1280;
    int height = 720;
};

struct ParsedOptions {
    AppOptions options;
    bool showHelp = false;
    std::string error; // non-empty: a bad option; the caller prints it and exits with code 2
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string OptionsHelp();

} // namespace engine

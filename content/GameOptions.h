#pragma once
// The run's choices that belong to the game and its SDKs rather than the engine (apps/ reads them from the
// command line).
#include <filesystem>
#include <optional>
#include <string>

namespace content {

struct GameOptions {
    bool demo = false;                                 // the shipped demo tour: narrated, short ad interval
    std::optional<std::filesystem::path> remoteConfig; // the remote configuration "server" file
    std::string adsMode;                               // empty: from ads.json in the data folder
};

} // namespace content

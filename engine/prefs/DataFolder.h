#pragma once
// Where the game keeps its files (preferences, logs of the SDK stand-ins).
#include <filesystem>
#include <optional>

namespace engine {

class DataFolder {
public:
    // The override when given (--data-dir), else $XDG_DATA_HOME/pocket-sandbox (an absolute XDG_DATA_HOME
    // only, as the XDG rules ask), else ~/.local/share/pocket-sandbox. Creates the folder; a failure to
    // create it is logged and the path is still returned.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& override = std::nullopt);
};

} // namespace engine

#pragma once
// Where the game keeps its files (preferences, logs of the SDK stand-ins).
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
public:
    // The override when given (--data-dir), else $XDG_DATA_HOME/<folderName> (an absolute XDG_DATA_HOME
    // only, as the XDG rules ask), else ~/.local/share/<folderName>. Creates the folder; a failure to
    // create it is logged and the path is still returned.
    static std::filesystem::path Resolve(const std::string& folderName,
                                         const std::optional<std::filesystem::path>& override = std::nullopt);
};

} // namespace engine

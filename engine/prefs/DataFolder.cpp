/*
 * Chooses the data folder from the override, the environment or the user's account, and creates it
 * before handing back the path.
 */
#include "engine/prefs/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {
std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset. The account entry comes next and the working directory last;
    // if even that fails, the error_code overload gives an empty path instead of throwing.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    std::error_code error;
    return std::filesystem::current_path(error);
}

std::filesystem::path DefaultFolder(const std::string& folderName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        const std::filesystem::path base(xdg);
        if (base.is_absolute())
            return base / folderName;
    }
    return HomeFolder() / ".local" / "share" / folderName;
}
} // namespace

std::filesystem::path DataFolder::Resolve(const std::string& folderName,
                                          const std::optional<std::filesystem::path>& override) {
    const std::filesystem::path folder = override ? *override : DefaultFolder(folderName);
    std::error_code error;
    // A folder that already exists is no error here, so repeated calls are fine.
    std::filesystem::create_directories(folder, error);
    if (error)
        Log::Error("Cannot create the data folder {0}: {1}", folder.string(), error.message());
    return folder;
}

} // namespace engine

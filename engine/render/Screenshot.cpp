/*
 * Turns rendered pixels into a PNG: the path overload of Save has the current render system draw
 * if needed, the backend overload reads the pixels back, and WritePng checks and stores them. A
 * missing system, missing pixels or a failed write gives a warning and false.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

#include <stb_image_write.h>

#include <filesystem>
#include <system_error>

namespace engine {

bool Screenshot::Save(const std::string& path) {
    RenderSystem* system = RenderSystem::current();
    if (!system) {
        Log::Warning("Screenshot {0} skipped: no render system", path);
        return false;
    }
    system->DrawForRead();
    return Save(system->backend(), path);
}

bool Screenshot::Save(RenderBackend& backend, const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    if (!backend.ReadPixels(rgba, width, height)) {
        Log::Warning("Screenshot {0} skipped: the renderer has no pixels", path);
        return false;
    }
    return WritePng(path, rgba, width, height);
}

bool Screenshot::WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width,
                          int height) {
    // The cast comes first so that the product is computed in size_t; 640x480 needs at least
    // 1,228,800 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Warning("Screenshot {0} skipped: no image", path);
        return false;
    }
    std::error_code error;
    auto folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent to create. A failure to create folders shows up as a failed
    // write below.
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Warning("Screenshot {0} could not be written", path);
        return false;
    }
    Log::Info("Screenshot saved to {0}", path);
    return true;
}

} // namespace engine

#pragma once
// PNG screenshots of the last drawn frame of the current render system (window or headless EGL alike).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class RenderBackend;

struct Screenshot {
    // Writes the current render system's last frame; false with a log line when there are no pixels
    // (null backend, no render system) or the file cannot be written. Missing folders are created.
    static bool Save(const std::string& path);
    static bool Save(RenderBackend& backend, const std::string& path);
    // Writes RGBA8 pixels, top row first.
    static bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width,
                         int height);
};

} // namespace engine

/*
 * Tries the backends from best to plainest and returns the first that reports ok, so the caller
 * gets a backend even without OpenGL.
 */
#include "engine/render/BackendFactory.h"

#include "engine/core/Log.h"
#include "engine/render/NullBackend.h"
#include "engine/render/gl/GlBackend.h"

namespace engine {

std::unique_ptr<RenderBackend> BackendFactory::Create(bool window, const std::string& title, int width,
                                                      int height) {
    // One bad dimension replaces both: 0x600 becomes 1280x720, and all the attempts below use that
    // size.
    if (width <= 0 || height <= 0) {
        Log::Warning("Render size {0}x{1} is not usable; using 1280x720", width, height);
        width = 1280, height = 720;
    }
    if (window) {
        if (auto context = GlContext::CreateWindow(title, width, height)) {
            auto backend = std::make_unique<GlBackend>(std::move(context));
            // A context alone is not enough. A backend that is not ok is destroyed here together
            // with its context, and the next choice is tried.
            if (backend->ok())
                return backend;
        }
        Log::Warning("No window; drawing headless");
    }
    if (auto context = GlContext::CreateHeadlessEgl(width, height)) {
        auto backend = std::make_unique<GlBackend>(std::move(context));
        if (backend->ok())
            return backend;
    }
    Log::Warning("No OpenGL available; frames are counted but not drawn");
    return std::make_unique<NullBackend>(width, height);
}

} // namespace engine

#pragma once
// Picks the drawing backend for a run: a window when one is wanted and can be opened, else headless EGL
// (so screenshots still work), else the null backend. Every fallback is logged.
#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>

namespace engine {

struct BackendFactory {
    static std::unique_ptr<RenderBackend> Create(bool window, const std::string& title, int width,
                                                 int height);
};

} // namespace engine

/*
 * Both factories hand over to a concrete context, SdlGlContext for a window and EglContext for
 * headless use, so callers handle GlContext alone.
 */
#include "engine/render/gl/GlContext.h"

#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/SdlGlContext.h"

namespace engine {

std::unique_ptr<GlContext> GlContext::CreateWindow(const std::string& title, int width, int height) {
    return SdlGlContext::Create(title, width, height);
}

std::unique_ptr<GlContext> GlContext::CreateHeadlessEgl(int width, int height) {
    return EglContext::Create(width, height);
}

} // namespace engine

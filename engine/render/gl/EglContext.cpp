/*
 * Makes an OpenGL context with no window or surface, so the size is only a remembered pair of
 * numbers that the backend reads to size its own framebuffer. Create runs the EGL steps in the
 * order they depend on each other and leaves the new context current on the calling thread; the
 * destructor releases and destroys it.
 */
#include "engine/render/gl/EglContext.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h> // before EGL

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {

std::unique_ptr<EglContext> EglContext::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Headless context needs a positive size, not {0}x{1}", width, height);
        return nullptr;
    }
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        Log::Warning("EGL surfaceless display unavailable");
        return nullptr;
    }
    // Selects desktop OpenGL for this thread; EGL's default is OpenGL ES, and eglCreateContext
    // follows this choice.
    eglBindAPI(EGL_OPENGL_API);
    // The sizes are minimums. The surface type is spelled out because EGL's default asks for
    // window support, which a surfaceless display lacks; no pbuffer is created.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_DEPTH_SIZE,
                                       24,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // eglChooseConfig can succeed without a match, so the count is checked as well.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs == 0) {
        Log::Warning("EGL has no config for an OpenGL context");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    // Binding without surfaces leaves no default framebuffer, so callers must render into a
    // framebuffer object.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        Log::Warning("EGL cannot create an OpenGL 3.3 core context");
        // No EglContext owns the handle yet, so it has to be freed here.
        if (context != EGL_NO_CONTEXT)
            eglDestroyContext(display, context);
        return nullptr;
    }
    return std::unique_ptr<EglContext>(new EglContext(display, context, width, height));
}

// The display stays initialised: EGL shares it across the process and other contexts may use it.
EglContext::~EglContext() {
    // EGL puts off destroying a context while it is current, so it is released first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

void EglContext::MakeCurrent() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
}

} // namespace engine

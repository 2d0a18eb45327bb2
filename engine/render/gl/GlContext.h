#pragma once
// An OpenGL 3.3 core context: a real SDL2 window, or a headless EGL surfaceless context (no display at
// all; the GL backend draws into its own framebuffer either way). Creation failures are logged and give
// null, so callers can fall back to the null backend.
#include <memory>
#include <string>

namespace engine {

class GlContext {
public:
    static std::unique_ptr<GlContext> CreateWindow(const std::string& title, int width, int height);
    static std::unique_ptr<GlContext> CreateHeadlessEgl(int width, int height);

    virtual ~GlContext() = default;
    virtual void MakeCurrent() = 0;
    virtual void SwapBuffers() {}
    // Size of the drawable in pixels (a window's drawable follows resizes).
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool isWindow() const { return false; }
    // A new drawable size (a window's follows once the window manager agrees); below 1 pixel ignored.
    virtual void Resize(int width, int height) = 0;
    // A window to full screen on its display and back; false when not possible (headless contexts).
    virtual bool SetFullScreen(bool on) {
        (void)on;
        return false;
    }
    // The SDL_Window* of a window context (for input and the app), else null.
    virtual void* nativeWindow() const { return nullptr; }
};

} // namespace engine

#pragma once
// A resizable SDL2 window with a double-buffered OpenGL 3.3 core context.
#include "engine/render/gl/GlContext.h"

namespace engine {

class SdlGlContext : public GlContext {
public:
    // Null when SDL video, the window or the context cannot be created (logged).
    static std::unique_ptr<SdlGlContext> Create(const std::string& title, int width, int height);
    ~SdlGlContext() override;

    void MakeCurrent() override;
    void SwapBuffers() override;
    int width() const override;
    int height() const override;
    void Resize(int width, int height) override;
    bool SetFullScreen(bool on) override;
    bool isWindow() const override { return true; }
    void* nativeWindow() const override { return _window; }

private:
    SdlGlContext(void* window, void* context) : _window(window), _context(context) {}
    void* _window;  // SDL_Window*
    void* _context; // SDL_GLContext
};

} // namespace engine

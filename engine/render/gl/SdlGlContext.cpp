/*
 * Opens an SDL window together with its GL context and ties both to the lifetime of one object.
 * Create takes the steps that can fail in order and destroys the window again if the context
 * cannot be made, so the private constructor receives only two valid handles. The other methods
 * cast those stored void pointers back to SDL's types and pass them on.
 */
#include "engine/render/gl/SdlGlContext.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlGlContext> SdlGlContext::Create(const std::string& title, int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Cannot start SDL video: {0}", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error("Cannot open the window: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error("Cannot create an OpenGL 3.3 core context: {0}", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Applies to the current context, which SDL_GL_CreateContext has just made this one.
    SDL_GL_SetSwapInterval(1); // vsync where the driver offers it
    return std::unique_ptr<SdlGlContext>(new SdlGlContext(window, context));
}

// The context goes first, while the window it was made for still exists.
SdlGlContext::~SdlGlContext() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
}

void SdlGlContext::MakeCurrent() {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), static_cast<SDL_GLContext>(_context));
}

void SdlGlContext::SwapBuffers() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(_window));
}

void SdlGlContext::Resize(int width, int height) {
    // A zero or negative size is ignored and the window keeps the one it has.
    if (width >= 1 && height >= 1)
        SDL_SetWindowSize(static_cast<SDL_Window*>(_window), width, height);
}

bool SdlGlContext::SetFullScreen(bool on) {
    // The desktop's own mode: no mode switch, the window just covers the display.
    if (SDL_SetWindowFullscreen(static_cast<SDL_Window*>(_window), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) ==
        0)
        return true;
    Log::Warning("Cannot switch full screen {0}: {1}", on ? "on" : "off", SDL_GetError());
    return false;
}

// Counts pixels, not the window units Resize takes: on a high-DPI display a window 800 units wide
// may report 1600.
int SdlGlContext::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(_window), &w, &h);
    return w;
}

int SdlGlContext::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(_window), &w, &h);
    return h;
}

} // namespace engine

#pragma once
// A headless OpenGL 3.3 core context on EGL's surfaceless platform: no display server needed, and the
// same pixels every run (Mesa's software rasteriser).
#include "engine/render/gl/GlContext.h"

namespace engine {

class EglContext : public GlContext {
public:
    // Null when EGL or a 3.3 core context is unavailable (logged).
    static std::unique_ptr<EglContext> Create(int width, int height);
    ~EglContext() override;

    void MakeCurrent() override;
    int width() const override { return _width; }
    int height() const override { return _height; }
    void Resize(int width, int height) override {
        if (width >= 1 && height >= 1)
            _width = width, _height = height;
    }

private:
    EglContext(void* display, void* context, int width, int height)
        : _display(display), _context(context), _width(width), _height(height) {}
    void* _display; // EGLDisplay
    void* _context; // EGLContext
    int _width, _height;
};

} // namespace engine

#pragma once
// A backend without any GL: headless tests and benchmarks. It counts the draw calls the GL backend would
// issue for the same frame.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend : public RenderBackend {
public:
    explicit NullBackend(int width = 1920, int height = 1080) : _width(width), _height(height) {}
    int width() const override { return _width; }
    int height() const override { return _height; }
    int Draw(const RenderFrame& frame) override;
    void Resize(int width, int height) override {
        if (width >= 1 && height >= 1)
            _width = width, _height = height;
    }
    int framesDrawn() const { return _frames; }

    // The draw calls the GL backend makes for a frame: shadow pass, batches, outlines, lines, particles.
    static int CountDrawCalls(const RenderFrame& frame);

private:
    int _width, _height;
    int _frames = 0;
};

} // namespace engine

#pragma once
// Where a RenderFrame goes: the GL backend draws it, the null backend only counts what it would draw.
#include "engine/render/RenderFrame.h"

#include <cstdint>
#include <vector>

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Makes the target current and picks up a resized window.
    virtual void BeginFrame() {}
    // Draws the frame; returns the number of draw calls issued (or that would be).
    virtual int Draw(const RenderFrame& frame) = 0;
    // Shows the frame (swaps the window); the last frame stays readable until the next Draw.
    virtual void Present() {}
    // The last frame as RGBA8, top row first. False when the backend has no pixels.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
        (void)rgba, (void)width, (void)height;
        return false;
    }
    // Whether overlays may issue GL calls.
    virtual bool hasGl() const { return false; }
    // Whether frames are shown in a window on a display (else headless).
    virtual bool isWindow() const { return false; }
};

} // namespace engine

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

    // Asks for a new size: a window is resized (its drawable follows a frame or so later), a headless
    // target takes it at once. Sizes below 1 pixel are ignored.
    virtual void Resize(int width, int height) { (void)width, (void)height; }
    // A window goes to full screen on its display and back; a headless target stands in for a
    // 1920x1080 display and takes that size, then its former one. False when the switch failed.
    bool SetFullScreen(bool on);
    bool fullScreen() const { return _fullScreen; }

    static constexpr int kHeadlessDisplayWidth = 1920, kHeadlessDisplayHeight = 1080;

protected:
    // A window's own switch; headless backends keep this one, which resizes.
    virtual bool SwitchFullScreen(bool on);

private:
    bool _fullScreen = false;
    int _windowedWidth = 0, _windowedHeight = 0;
};

} // namespace engine

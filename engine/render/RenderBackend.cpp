/*
 * Switches full screen only on a real change, and records the new state only after success, so a
 * failed switch can be tried again.
 */
#include "engine/render/RenderBackend.h"

namespace engine {

bool RenderBackend::SetFullScreen(bool on) {
    if (on == _fullScreen)
        return true;
    if (!SwitchFullScreen(on))
        return false;
    _fullScreen = on;
    return true;
}

bool RenderBackend::SwitchFullScreen(bool on) {
    if (on) {
        // Saved before Resize replaces the size, since the way back reads it.
        _windowedWidth = width();
        _windowedHeight = height();
        Resize(kHeadlessDisplayWidth, kHeadlessDisplayHeight);
    } else {
        Resize(_windowedWidth, _windowedHeight);
    }
    return true;
}

} // namespace engine

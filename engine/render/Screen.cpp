/*
 * Holds one process-wide drawing size, replaced only when both new dimensions are positive; a
 * 0x600 request changes nothing.
 */
#include "engine/render/Screen.h"

namespace engine {
namespace {
int g_width = 1920, g_height = 1080;
}

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
void Screen::SetSize(int width, int height) {
    if (width > 0 && height > 0) {
        g_width = width;
        g_height = height;
    }
}

} // namespace engine

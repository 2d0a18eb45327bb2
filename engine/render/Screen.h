#pragma once
// Size in pixels of what the render system draws into (the window or the headless target). Screen
// coordinates start at the bottom-left corner with y up. 1920x1080 until a render system says otherwise.
namespace engine {

struct Screen {
    static int width();
    static int height();
    static void SetSize(int width, int height); // set by the render system; non-positive sizes are ignored
};

} // namespace engine

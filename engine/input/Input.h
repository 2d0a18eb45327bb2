#pragma once
// Keyboard, mouse and touch state for the current frame. Events are pushed into a queue at any time (by the
// window or the automation script) and take effect at BeginFrame, which the main loop calls once per frame
// before the engine frame; so "down this frame" holds for the whole frame, whoever asks.
// The mouse is a pointer like a touch (id -1), so UI and on-screen controls treat both alike.
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

#include <vector>

namespace engine {

// A pointer that is down now or went up this frame.
struct PointerState {
    int pointerId = InputEvent::kMousePointer;
    Vector2 position;     // screen pixels
    Vector2 delta;        // movement during this frame, pixels
    bool pressed = false; // held at the end of the frame's events
    bool downThisFrame = false;
    bool upThisFrame = false;
};

struct Input {
    static void Push(const InputEvent& event);
    // Applies the queued events; afterwards the per-frame flags describe this frame.
    static void BeginFrame();
    // Forgets all state and queued events (tests, scene-independent restarts).
    static void Reset();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Mouse buttons 0 left, 1 right, 2 middle. A touch counts as button 0, so menus work on both.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The last position of the mouse (or of the latest touch), pixels.
    static Vector2 mousePosition();
    // Movement of the mouse itself during this frame, pixels (touches move mousePosition only, so
    // several fingers never add up to a jump).
    static Vector2 mouseDelta();
    static Vector2 mouseScrollDelta();

    // Touch-like pointers (mouse and fingers) that are down or were released this frame.
    static const std::vector<PointerState>& pointers();
    static const PointerState* GetPointer(int pointerId);
    // Finger touches only (not the mouse).
    static int touchCount();

    // Pointer events applied by the last BeginFrame, in the order they happened, so a press and a release
    // in the same frame are both seen (the UI routes them one by one).
    static const std::vector<InputEvent>& frameEvents();
    // Counts BeginFrame calls, so a consumer can tell a new frame's events from ones it already handled.
    static long frameIndex();

    // Window or back-buffer size in pixels; headless runs keep the default.
    static inline Vector2 screenSize{1920.0f, 1080.0f};
};

} // namespace engine

#pragma once
// One raw input happening, as the window (SDL) or the automation script reports it. Positions are screen
// pixels with the origin at the bottom-left and y up, the same convention as the UI; the window layer flips
// SDL's top-down y before pushing.
#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
    enum class Type { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Wheel };

    // The mouse is pointer -1 (its button says which one); touches use their finger id, 0 and up.
    static constexpr int kMousePointer = -1;

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    int pointerId = kMousePointer;
    int button = 0; // mouse button for the mouse pointer: 0 left, 1 right, 2 middle
    Vector2 position;
    Vector2 wheel; // scroll amount, y up

    static InputEvent KeyDown(KeyCode k) { return {Type::KeyDown, k, kMousePointer, 0, {}, {}}; }
    static InputEvent KeyUp(KeyCode k) { return {Type::KeyUp, k, kMousePointer, 0, {}, {}}; }
    static InputEvent PointerDown(int id, Vector2 pos, int button = 0) {
        return {Type::PointerDown, KeyCode::None, id, button, pos, {}};
    }
    static InputEvent PointerMove(int id, Vector2 pos) {
        return {Type::PointerMove, KeyCode::None, id, 0, pos, {}};
    }
    static InputEvent PointerUp(int id, Vector2 pos, int button = 0) {
        return {Type::PointerUp, KeyCode::None, id, button, pos, {}};
    }
    static InputEvent Wheel(Vector2 amount) {
        return {Type::Wheel, KeyCode::None, kMousePointer, 0, {}, amount};
    }
};

} // namespace engine

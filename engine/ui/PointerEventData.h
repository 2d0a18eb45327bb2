#pragma once
// What a UI element is told about a pointer: positions in screen pixels (origin bottom-left, y up).
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = -1;    // -1 the mouse, 0 and up fingers
    Vector2 position;      // where the pointer is now
    Vector2 delta;         // movement since the previous event of this pointer
    Vector2 pressPosition; // where it went down
    bool dragging = false;
    GameObject* hit = nullptr; // the topmost raycast target under the pointer now (may be none)
};

} // namespace engine

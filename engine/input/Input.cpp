/*
 * Turns a queue of raw events into one frame's key, button, pointer and scroll state. Push only
 * appends; BeginFrame clears the per-frame values and replays the queue in order through ApplyKey
 * and ApplyPointer, and the getters read the result. Everything sits in one static State reached
 * through S(). The references and pointers handed out by pointers(), GetPointer() and
 * frameEvents() look into that state, so use them before the next BeginFrame or Reset.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Must stay above the largest KeyCode, LeftAlt at 308, because Slot rejects anything from this
// value up.
constexpr int kKeySlots = 512;
constexpr int kMouseButtons = 3;

struct State {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frameEvents;
    // held lasts across frames; down and up mark changes and are cleared by BeginFrame.
    std::array<bool, kKeySlots> held{}, down{}, up{};
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    std::vector<PointerState> pointers;
    Vector2 mousePosition;
    Vector2 mouseOwn; // where the mouse itself last was: fingers move mousePosition, not the delta
    Vector2 mouseDelta;
    Vector2 scroll;
    bool anyDown = false;
    long frameIndex = 0;
};

State& S() {
    static State state;
    return state;
}

// Index into the key arrays, or -1 for KeyCode::None and out-of-range values, so callers must test
// it before indexing.
int Slot(KeyCode key) {
    int v = static_cast<int>(key);
    return v > 0 && v < kKeySlots ? v : -1;
}

// Finds the pointer's entry or appends a blank one. The reference goes stale once another pointer
// is added, since the vector may reallocate.
PointerState& PointerFor(int id) {
    auto& list = S().pointers;
    auto it =
        std::find_if(list.begin(), list.end(), [id](const PointerState& p) { return p.pointerId == id; });
    if (it != list.end())
        return *it;
    list.push_back(PointerState{id, {}, {}, false, false, false});
    return list.back();
}

// A mouse button's state of this frame; a finger with that state counts as button 0.
bool MouseButtonState(int button, const std::array<bool, kMouseButtons>& mouse, bool PointerState::*finger) {
    if (button < 0 || button >= kMouseButtons)
        return false;
    if (mouse[button])
        return true;
    return button == 0 &&
           std::any_of(S().pointers.begin(), S().pointers.end(), [finger](const PointerState& p) {
               // The mouse's own pointer is skipped because the button array above has already
               // answered for it.
               return p.pointerId != InputEvent::kMousePointer && p.*finger;
           });
}

void MoveMouse(const InputEvent& e) {
    auto& s = S();
    if (e.pointerId == InputEvent::kMousePointer) {
        // Measured from the mouse's own last position: with the mouse at (100, 100), a finger at
        // (500, 300) and then the mouse at (110, 100), the delta is (10, 0).
        s.mouseDelta += e.position - s.mouseOwn;
        s.mouseOwn = e.position;
    }
    s.mousePosition = e.position;
}

void ApplyKey(const InputEvent& e) {
    int slot = Slot(e.key);
    if (slot < 0)
        return;
    auto& s = S();
    if (e.type == InputEvent::Type::KeyDown) {
        if (!s.held[slot])
            s.down[slot] = s.anyDown = true; // key repeat does not count as a new press
        s.held[slot] = true;
    } else {
        // A release counts only for a key known to be held. A press and release within one frame
        // set both down and up and leave held false.
        if (s.held[slot])
            s.up[slot] = true;
        s.held[slot] = false;
    }
}

void ApplyMouseButton(const InputEvent& e, bool pressed) {
    if (e.button < 0 || e.button >= kMouseButtons)
        return;
    auto& s = S();
    // The flags are set on a change of state only, so a repeated press or release report adds
    // nothing.
    if (pressed && !s.mouseHeld[e.button])
        s.mouseDown[e.button] = true;
    if (!pressed && s.mouseHeld[e.button])
        s.mouseUp[e.button] = true;
    s.mouseHeld[e.button] = pressed;
}

// Only the left mouse button and fingers act as pointers; other buttons are plain mouse buttons.
bool IsPointer(const InputEvent& e) {
    return e.pointerId != InputEvent::kMousePointer || e.button == 0;
}

void ApplyPointer(const InputEvent& e) {
    auto& s = S();
    bool mouse = e.pointerId == InputEvent::kMousePointer;
    if (e.type == InputEvent::Type::PointerMove) {
        MoveMouse(e);
        // Only a pressed pointer collects movement. A hovering mouse has no pressed entry here,
        // but its move still reaches frameEvents.
        for (auto& p : s.pointers)
            if (p.pointerId == e.pointerId && p.pressed) {
                p.delta += e.position - p.position;
                p.position = e.position;
            }
        s.frameEvents.push_back(e);
        return;
    }
    bool pressed = e.type == InputEvent::Type::PointerDown;
    // Runs before the early returns below, so the position is updated for the right and middle
    // buttons too.
    MoveMouse(e);
    if (mouse)
        ApplyMouseButton(e, pressed);
    if (!IsPointer(e))
        return;
    if (!pressed) {
        // The release of a pointer that is not down (forgotten by Reset) leaves no phantom touch behind.
        const PointerState* known = Input::GetPointer(e.pointerId);
        if (!known || !known->pressed)
            return;
    }
    PointerState& p = PointerFor(e.pointerId);
    if (pressed) {
        if (!p.pressed)
            p.downThisFrame = true;
        // A new press starts at zero, because the entry still holds a blank or old position and
        // the jump from there is not movement. A repeated press of a pointer already down adds its
        // movement instead.
        p.delta = p.pressed ? p.delta + (e.position - p.position) : Vector2::zero();
    } else {
        if (p.pressed)
            p.upThisFrame = true;
        p.delta += e.position - p.position;
    }
    p.position = e.position;
    p.pressed = pressed;
    s.frameEvents.push_back(e);
}

} // namespace

void Input::Push(const InputEvent& event) {
    S().queue.push_back(event);
}

void Input::BeginFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.anyDown = false;
    ++s.frameIndex;
    s.mouseDelta = {};
    s.scroll = {};
    s.frameEvents.clear();
    // Pointers released last frame were kept so that upThisFrame could be read; they go now,
    // before the new events are applied.
    std::erase_if(s.pointers, [](const PointerState& p) { return !p.pressed; });
    for (auto& p : s.pointers) {
        p.delta = {};
        p.downThisFrame = p.upThisFrame = false;
    }
    // The queue is taken out before the replay, and clear() is needed because a moved-from vector
    // has no specified contents.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (const auto& e : queue) {
        switch (e.type) {
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp:
            ApplyKey(e);
            break;
        case InputEvent::Type::Wheel:
            // Several wheel events in one frame add up: two of (0, 1) give (0, 2).
            s.scroll += e.wheel;
            break;
        default:
            ApplyPointer(e);
        }
    }
}

void Input::Reset() {
    auto& s = S();
    long frame = s.frameIndex; // keeps counting so consumers never mistake old events for new ones
    // Replaces keys, pointers and the queue in one go; screenSize lives outside State and keeps
    // its value.
    s = State{};
    s.frameIndex = frame + 1;
}

bool Input::GetKey(KeyCode key) {
    // The slot is tested first, so an unknown key reads as not held instead of indexing with -1.
    return Slot(key) >= 0 && S().held[Slot(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return Slot(key) >= 0 && S().down[Slot(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return Slot(key) >= 0 && S().up[Slot(key)];
}
bool Input::anyKey() {
    const auto& s = S();
    return std::any_of(s.held.begin(), s.held.end(), [](bool b) { return b; }) ||
           std::any_of(s.mouseHeld.begin(), s.mouseHeld.end(), [](bool b) { return b; }) || touchCount() > 0;
}
bool Input::anyKeyDown() {
    return S().anyDown;
}

bool Input::GetMouseButton(int button) {
    return MouseButtonState(button, S().mouseHeld, &PointerState::pressed);
}
bool Input::GetMouseButtonDown(int button) {
    return MouseButtonState(button, S().mouseDown, &PointerState::downThisFrame);
}
bool Input::GetMouseButtonUp(int button) {
    return MouseButtonState(button, S().mouseUp, &PointerState::upThisFrame);
}
Vector2 Input::mousePosition() {
    return S().mousePosition;
}
Vector2 Input::mouseDelta() {
    return S().mouseDelta;
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}

const std::vector<PointerState>& Input::pointers() {
    return S().pointers;
}
// Null when the pointer is neither down nor released this frame.
const PointerState* Input::GetPointer(int pointerId) {
    for (const auto& p : S().pointers)
        if (p.pointerId == pointerId)
            return &p;
    return nullptr;
}
int Input::touchCount() {
    // A finger is still counted in the frame it lifts, since its entry stays until the next
    // BeginFrame.
    return static_cast<int>(
        std::count_if(S().pointers.begin(), S().pointers.end(),
                      [](const PointerState& p) { return p.pointerId != InputEvent::kMousePointer; }));
}
const std::vector<InputEvent>& Input::frameEvents() {
    return S().frameEvents;
}

long Input::frameIndex() {
    return S().frameIndex;
}

} // namespace engine

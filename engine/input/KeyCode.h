#pragma once
// Keyboard keys. Values follow the classic keysym numbering (letters are their lower-case ASCII codes, so
// KeyCode::T is 116), which is what saved bindings and logs show.
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
};

// Names as scripts write them: "T", "W", "5" or "Alpha5", "Space", "Escape", "Return", "LeftShift",
// "UpArrow", "F1" (case-insensitive). Unknown names give KeyCode::None.
KeyCode KeyCodeFromName(std::string_view name);
std::string KeyCodeName(KeyCode key);

} // namespace engine

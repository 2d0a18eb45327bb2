/*
 * Empties SDL's queue on each call and pushes the engine's equivalents into Input in arrival
 * order. Keys go through FromSdl, and those it answers with None are dropped; mouse positions are
 * flipped to the engine's origin. Nothing is kept between calls, and only a quit event changes the
 * result.
 */
#include "engine/app/WindowEvents.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {

namespace {
KeyCode FromSdl(SDL_Keycode sym) {
    // Letters, digits, space, return, escape, tab and backspace share their codes.
    if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9) || sym == SDLK_SPACE ||
        sym == SDLK_RETURN || sym == SDLK_ESCAPE || sym == SDLK_TAB || sym == SDLK_BACKSPACE ||
        sym == SDLK_DELETE)
        return static_cast<KeyCode>(sym);
    // SDL numbers F1 to F12 consecutively, and KeyCode must too: SDLK_F3 is two past SDLK_F1 and
    // becomes KeyCode::F1 + 2.
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    default:
        return KeyCode::None;
    }
}

int MouseButton(Uint8 sdlButton) {
    // SDL counts left, middle, right as 1, 2, 3; here left is 0, right 1 and middle 2.
    return sdlButton == SDL_BUTTON_RIGHT ? 1 : sdlButton == SDL_BUTTON_MIDDLE ? 2 : 0;
}
} // namespace

bool WindowEvents::Pump(int windowHeight) {
    SDL_Event e;
    bool open = true;
    // The engine's screen origin is the bottom-left, SDL's the top-left.
    auto at = [windowHeight](int x, int y) {
        // With a height of 600, SDL's y of 100 becomes 500. The height must be in the units of
        // SDL's mouse coordinates, which can differ from pixels on high-DPI displays.
        return Vector2{static_cast<float>(x), static_cast<float>(windowHeight - y)};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // No early return: events queued behind the quit still reach Input.
            open = false;
            break;
        case SDL_KEYDOWN:
            // SDL repeats the key-down while a key is held; only the first press passes.
            if (!e.key.repeat)
                if (auto k = FromSdl(e.key.keysym.sym); k != KeyCode::None)
                    Input::Push(InputEvent::KeyDown(k));
            break;
        case SDL_KEYUP:
            if (auto k = FromSdl(e.key.keysym.sym); k != KeyCode::None)
                Input::Push(InputEvent::KeyUp(k));
            break;
        case SDL_MOUSEBUTTONDOWN:
            Input::Push(InputEvent::PointerDown(InputEvent::kMousePointer, at(e.button.x, e.button.y),
                                                MouseButton(e.button.button)));
            break;
        case SDL_MOUSEBUTTONUP:
            Input::Push(InputEvent::PointerUp(InputEvent::kMousePointer, at(e.button.x, e.button.y),
                                              MouseButton(e.button.button)));
            break;
        case SDL_MOUSEMOTION:
            Input::Push(InputEvent::PointerMove(InputEvent::kMousePointer, at(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEWHEEL:
            // Scroll amounts, not positions, so they are not flipped.
            Input::Push(InputEvent::Wheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}));
            break;
        default:
            break;
        }
    }
    return open;
}

} // namespace engine

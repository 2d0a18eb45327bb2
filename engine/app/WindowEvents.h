#pragma once
// Turns the window's SDL events into the engine's input events; answers whether the window asked to close.
namespace engine {

struct WindowEvents {
    // Drains SDL's queue into Input; false once the player closed the window.
    static bool Pump(int windowHeight);
};

} // namespace engine

/*
 * Gives each prop its wait and object name through the base constructor; the classes add no state
 * or behaviour of their own.
 */
#pragma once
// The firework props' timers: each waits its seconds, then hides the named object (PropTimer).
#include "game/sandbox/PropTimer.h"

class Firecracker1 final : public PropTimer {
public:
    // The name must match the scene object's name, or PropTimer only logs a warning before it
    // freezes the prop.
    Firecracker1() : PropTimer(7, "MeshRenderer1") {}
};
class Firecracker2 final : public PropTimer {
public:
    Firecracker2() : PropTimer(5, "MeshRenderer2") {}
};
class Firecracker3 final : public PropTimer {
public:
    Firecracker3() : PropTimer(10, "MeshRenderer3") {}
};
class Rocket1 final : public PropTimer {
public:
    // The one name here that carries no number.
    Rocket1() : PropTimer(3, "MeshRenderer") {}
};
class Rocket2 final : public PropTimer {
public:
    Rocket2() : PropTimer(3, "MeshRenderer2") {}
};
class Rocket3 final : public PropTimer {
public:
    Rocket3() : PropTimer(2, "MeshRenderer3") {}
};
class Rocket4 final : public PropTimer {
public:
    Rocket4() : PropTimer(3, "MeshRenderer4") {}
};
class Rocket5 final : public PropTimer {
public:
    Rocket5() : PropTimer(3, "MeshRenderer5") {}
};

#pragma once
// The game played into sandbox map 0 (the tutorial marked done), with lookups of the catalogue by name.
#include "engine/core/GameObject.h"
#include "tests/content/GameScenario.h"

#include <string>

namespace kit {
class CharacterController;
class HoldableItem;
} // namespace kit

struct SandboxScenario : GameScenario {
    void LaunchSandbox();
    // The catalogue id of the kit weapon with this item name; -1 when there is none.
    static int WeaponId(const std::string& itemName);
    static kit::CharacterController& player();
    // The item in the player's right hand, or none.
    static kit::HoldableItem* rightHand();
    // Presses and releases a key over two frames.
    void PressKey(const char* key);
    // How many active objects of the scene have that name.
    static int CountNamed(const std::string& name);
    // An active object of the scene by name, or none.
    static engine::GameObject* Shown(const std::string& name) { return engine::GameObject::Find(name); }
};

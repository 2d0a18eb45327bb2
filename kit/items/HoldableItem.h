#pragma once
// Something a character can carry in its inventory and take into a hand: a weapon, a tool, a book.
// The inventory owns the in-hand state and the switch id; the item's object is active exactly while it is
// in a hand. Use is one press: onUse when the press starts (if the item allows it then), onStopUse when it
// ends, always in pairs.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace kit {

class CharacterController;
class Inventory;

class HoldableItem : public engine::Behaviour {
public:
    std::string itemName;    // identity within an inventory; entries and instances match by it
    std::string displayName; // what menus show
    engine::SpritePtr icon;  // what menus show beside the name; may be none
    bool leftHand = false;   // carried in the left hand (separate switch ids)
    int quantity = 1;
    int maxQuantity = 1;
    int ammo = 0;      // spare ammunition carried besides a loaded magazine
    int maxAmmo = 999; // ceiling for ammo merged in from picked-up instances
    bool unlocked = false;

    engine::Event<> onUse;
    engine::Event<> onStopUse;
    engine::Event<> onInHand;  // taken into a hand
    engine::Event<> onOutHand; // put away

    bool inHand() const { return _inHand; }
    int switchId() const { return _switchId; }
    bool inUse() const { return _inUse; }
    Inventory* inventory() const { return _inventory.get(); }
    // The character carrying it (through its inventory), or none.
    CharacterController* holder() const;

    // Starts a press; false when the item is not in a hand or refuses use now.
    bool BeginUse();
    // Ends the current press; does nothing when no press is running.
    void EndUse();

protected:
    virtual bool CanUse() const { return true; }
    virtual void OnUseBegin() {}
    virtual void OnUseEnd() {}
    virtual void OnTakenInHand() {}
    virtual void OnPutAway() {}

private:
    friend class Inventory;
    void SetInHand(bool inHand);

    engine::Ref<Inventory> _inventory;
    int _switchId = -1;
    bool _inHand = false;
    bool _inUse = false;
    bool _merged = false; // merged into an inventory as a picked-up instance, destroy pending
};

} // namespace kit

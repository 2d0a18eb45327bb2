#pragma once
// A character's ordered list of holdable items (its own entries, usually child objects of the character).
// Ids:
//   global id - the index of an entry in `items()`;
//   switch id - the index of an entry among the entries of its own hand (right-hand and left-hand entries
//               are counted separately), what the switch operations take.
// Lookups by item name answer the last matching entry, -3 when there is none.
// Picked-up instances merge into the entry of the same name and hand; entries never leave the list.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string_view>
#include <vector>

namespace kit {

class CharacterController;
class HoldableItem;

class Inventory : public engine::Behaviour {
public:
    static constexpr int kNone = -3;

    // The owner, found on the same object when the inventory wakes.
    engine::Ref<CharacterController> character;
    // Raised when the carried set changes (merge, delete): the body's shown items refresh from it.
    engine::Event<> onItemsChanged;
    // Raised after the right hand changed.
    engine::Event<> onSwitch;

    // Registers an own entry (in builder order). Without explicit entries the inventory takes the
    // holdable items below its object when it wakes. Entries not in a hand are put away at start.
    void AddItem(HoldableItem& item);
    const std::vector<engine::Ref<HoldableItem>>& items() const { return _items; }
    HoldableItem* GetItem(int globalId) const;

    int GetGlobalId(const HoldableItem* item) const;
    int GetSwitchId(const HoldableItem* item) const;
    int GetSwitchId(std::string_view itemName) const;

    // For an unlocked entry: quantity - 1, locked at 0, and then the hand holding it is emptied.
    // Negative ids are ignored; ids past the end are logged.
    void DeleteByGlobalId(int globalId);
    // Merges `instance` into the own entry with its item name and hand (the last such, as the ids answer):
    // unlocks it, adds quantity and ammo up to the entry's maxima, raises onItemsChanged and destroys the
    // instance. Without such an entry nothing happens and the instance stays. An instance merged once is
    // refused until it is gone. Answers whether it merged.
    bool AddInstance(HoldableItem* instance);

    HoldableItem* rightHandItem() const { return _right.get(); }
    HoldableItem* leftHandItem() const { return _left.get(); }
    // Takes the right-hand entry with this switch id into the hand at once (its object becomes active).
    // Refused while the character cannot switch; locked entries and unknown ids are refused with a log line.
    bool SwitchRightHand(int switchId);
    bool SwitchNext();
    bool SwitchPrevious();
    void EmptyRightHand();
    bool SwitchLeftHand(int switchId);
    void EmptyLeftHand();

    // The use control: pressed / released, for the item in the right hand.
    void BeginUse();
    void EndUse();

    void Awake() override;
    void Start() override;

private:
    bool SwitchAllowed() const;
    bool Switch(engine::Ref<HoldableItem>& hand, bool left, int switchId);
    bool Step(int direction);
    void Empty(engine::Ref<HoldableItem>& hand);
    HoldableItem* EntryBySwitchId(bool left, int switchId) const;
    int LastMatch(std::string_view itemName) const;

    std::vector<engine::Ref<HoldableItem>> _items;
    engine::Ref<HoldableItem> _right, _left;
    int _nextSwitchId[2] = {0, 0}; // right, left: never reused, also after an entry was destroyed
    bool _started = false;
};

} // namespace kit

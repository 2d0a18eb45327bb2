/*
 * Keeps a character's entries, merges pickups into them and moves them in and out of the two
 * hands. Entries are registered in Awake or through AddItem, and Start puts away those not held.
 * Next and previous go through Step to SwitchRightHand, and both hands share Switch, which asks
 * the character for permission, finds the entry and swaps the items. Taking an item in hand or
 * putting it away is left to the item's SetInHand, which ends a running press too.
 */
#include "kit/items/Inventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kit/character/CharacterController.h"
#include "kit/items/HoldableItem.h"

#include <algorithm>

namespace kit {

using engine::Log;
using engine::Ref;

void Inventory::Awake() {
    character = GetComponent<CharacterController>();
    // Entries added before waking suppress the search of the child objects, so an explicit list
    // keeps its own order.
    if (_items.empty())
        for (auto* item : gameObject().GetComponentsInChildren<HoldableItem>(true))
            AddItem(*item);
}

void Inventory::Start() {
    // From here on AddItem puts a new entry away itself, since this loop will not run again.
    _started = true;
    if (!character)
        character = GetComponent<CharacterController>();
    // Entries start active so that their own creation runs; those not in a hand are put away now.
    for (auto& item : _items)
        if (item && !item->inHand())
            item->SetInHand(false);
}

void Inventory::AddItem(HoldableItem& item) {
    if (std::find(_items.begin(), _items.end(), &item) != _items.end())
        return;
    if (item.itemName.empty())
        Log::Warning("Inventory of {0}: item {1} has no item name", name(), item.name());
    // Each hand counts on its own: adding right, left, right gives switch ids 0, 0, 1, while the
    // global ids are 0, 1, 2.
    item._switchId = _nextSwitchId[item.leftHand ? 1 : 0]++;
    item._inventory = this;
    _items.emplace_back(&item);
    if (_started && !item.inHand())
        item.SetInHand(false);
}

HoldableItem* Inventory::GetItem(int globalId) const {
    return globalId >= 0 && globalId < static_cast<int>(_items.size()) ? _items[globalId].get() : nullptr;
}

int Inventory::LastMatch(std::string_view itemName) const {
    if (itemName.empty())
        return kNone;
    // Runs from the end so that the last of several entries with one name wins, as in AddInstance.
    // Empty references are skipped but keep their index, so global ids do not shift.
    for (int i = static_cast<int>(_items.size()) - 1; i >= 0; --i)
        if (_items[i] && _items[i]->itemName == itemName)
            return i;
    return kNone;
}

// Matches by name and not by address, so a picked-up instance yields the id of the entry it
// corresponds to.
int Inventory::GetGlobalId(const HoldableItem* item) const {
    return item ? LastMatch(item->itemName) : kNone;
}

int Inventory::GetSwitchId(const HoldableItem* item) const {
    return item ? GetSwitchId(item->itemName) : kNone;
}

int Inventory::GetSwitchId(std::string_view itemName) const {
    int id = LastMatch(itemName);
    return id == kNone ? kNone : _items[id]->switchId();
}

void Inventory::DeleteByGlobalId(int globalId) {
    // kNone is negative, so the result of a failed GetGlobalId can be passed in without a log
    // line.
    if (globalId < 0)
        return;
    HoldableItem* item = GetItem(globalId);
    if (!item) {
        Log::Warning("Inventory of {0}: no item with global id {1}", name(), globalId);
        return;
    }
    if (!item->unlocked)
        return;
    // A stack of 3 drops to 2 and stays unlocked; a stack of 1 drops to 0 and is locked.
    item->quantity = std::max(0, item->quantity - 1);
    if (item->quantity == 0)
        item->unlocked = false;
    // A locked item cannot be held; a stack with some left stays in the hand.
    if (!item->unlocked && item == _right.get())
        EmptyRightHand();
    else if (!item->unlocked && item == _left.get())
        EmptyLeftHand();
    onItemsChanged.Raise();
}

bool Inventory::AddInstance(HoldableItem* instance) {
    if (!instance) {
        Log::Warning("Inventory of {0}: no instance to add", name());
        return false;
    }
    if (instance->itemName.empty()) {
        Log::Warning("Inventory of {0}: instance {1} has no item name", name(), instance->name());
        return false;
    }
    if (instance->inventory() == this) {
        Log::Warning("Inventory of {0}: {1} is already an own entry", name(), instance->itemName);
        return false;
    }
    // Its destroy waits for the end of the frame; a second pickup contact must not merge it again.
    if (instance->_merged) {
        Log::Warning("Inventory of {0}: {1} was already taken", name(), instance->itemName);
        return false;
    }
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        HoldableItem* entry = it->get();
        if (!entry || entry->itemName != instance->itemName || entry->leftHand != instance->leftHand)
            continue;
        // With a maximum of 4, an entry of 2 that takes an instance of 3 ends at 4 and the surplus
        // is lost. A negative amount counts as 0, so a pickup cannot reduce the stack that way.
        entry->unlocked = true;
        entry->quantity = std::min(entry->quantity + std::max(0, instance->quantity), entry->maxQuantity);
        entry->ammo = std::min(entry->ammo + std::max(0, instance->ammo), entry->maxAmmo);
        // Marked before the event is raised, so a listener that offers the same instance again is
        // refused.
        instance->_merged = true;
        onItemsChanged.Raise();
        engine::Destroy(instance->gameObject());
        return true;
    }
    return false;
}

bool Inventory::SwitchAllowed() const {
    return !character || character->CanSwitchItems();
}

// Switch ids repeat between the hands, so the hand has to match as well.
HoldableItem* Inventory::EntryBySwitchId(bool left, int switchId) const {
    for (auto& entry : _items)
        if (entry && entry->leftHand == left && entry->switchId() == switchId)
            return entry.get();
    return nullptr;
}

bool Inventory::Switch(Ref<HoldableItem>& hand, bool left, int switchId) {
    if (!SwitchAllowed())
        return false;
    HoldableItem* item = EntryBySwitchId(left, switchId);
    if (!item) {
        Log::Warning("Inventory of {0}: no item with switch id {1}", name(), switchId);
        return false;
    }
    if (!item->unlocked) {
        Log::Warning("Inventory of {0}: item {1} is locked", name(), item->itemName);
        return false;
    }
    // Already held counts as success, but raises no events and leaves a running press alone.
    if (hand.get() == item)
        return true;
    // The old item is put away only after every check has passed, so a refused switch leaves the
    // hand as it was. It goes before the new one is taken, so its onOutHand precedes the new
    // item's onInHand.
    if (hand)
        hand->SetInHand(false);
    hand = item;
    item->SetInHand(true);
    if (!left)
        onSwitch.Raise();
    return true;
}

bool Inventory::SwitchRightHand(int switchId) {
    return Switch(_right, false, switchId);
}

bool Inventory::SwitchLeftHand(int switchId) {
    return Switch(_left, true, switchId);
}

bool Inventory::Step(int direction) {
    if (!SwitchAllowed())
        return false;
    std::vector<HoldableItem*> choices;
    for (auto& entry : _items)
        if (entry && !entry->leftHand && entry->unlocked)
            choices.push_back(entry.get());
    if (choices.empty())
        return false;
    const int count = static_cast<int>(choices.size());
    auto at = std::find(choices.begin(), choices.end(), _right.get());
    // An empty hand starts just outside the list: next goes from -1 to 0, the first choice, and
    // previous from 0 to -1, which wraps to the last.
    int index = at == choices.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(at - choices.begin());
    // The added count keeps the index from going negative. With three choices, next from 2 gives 3
    // % 3 = 0, and previous from 0 gives (-1 + 3) % 3 = 2.
    HoldableItem* next = choices[((index + direction) % count + count) % count];
    // The only choice is already in the hand, so nothing changes and onSwitch stays silent.
    if (next == _right.get())
        return false;
    return SwitchRightHand(next->switchId());
}

bool Inventory::SwitchNext() {
    return Step(1);
}

bool Inventory::SwitchPrevious() {
    return Step(-1);
}

void Inventory::Empty(Ref<HoldableItem>& hand) {
    if (auto* item = hand.get())
        item->SetInHand(false);
    hand.Reset();
}

// Does not ask SwitchAllowed, so DeleteByGlobalId can clear the hand even while the character
// cannot switch.
void Inventory::EmptyRightHand() {
    // Read before Empty resets the reference; emptying an empty hand must not raise onSwitch.
    const bool had = static_cast<bool>(_right);
    Empty(_right);
    if (had)
        onSwitch.Raise();
}

void Inventory::EmptyLeftHand() {
    Empty(_left);
}

void Inventory::BeginUse() {
    if (auto* item = _right.get(); item && (!character || character->CanUseItems()))
        item->BeginUse();
}

// Does not ask CanUseItems, so a press already begun can still end after the character loses
// permission to use items.
void Inventory::EndUse() {
    if (auto* item = _right.get())
        item->EndUse();
}

} // namespace kit

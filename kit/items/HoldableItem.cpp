/*
 * Runs an item's in-hand and in-use states, changing each flag before raising its event and then
 * calling the subclass hook.
 */
#include "kit/items/HoldableItem.h"

#include "engine/core/GameObject.h"
#include "kit/items/Inventory.h"

namespace kit {

CharacterController* HoldableItem::holder() const {
    return _inventory ? _inventory->character.get() : nullptr;
}

bool HoldableItem::BeginUse() {
    if (!_inHand || _inUse || !CanUse())
        return false;
    _inUse = true;
    onUse.Raise();
    OnUseBegin();
    return true;
}

void HoldableItem::EndUse() {
    if (!_inUse)
        return;
    _inUse = false;
    onStopUse.Raise();
    OnUseEnd();
}

void HoldableItem::SetInHand(bool inHand) {
    if (_inHand == inHand) {
        // Entries start active but not in hand; this hides them without raising onOutHand.
        gameObject().SetActive(inHand);
        return;
    }
    // Ending the press first makes onStopUse precede onOutHand, while the object is still active.
    if (!inHand)
        EndUse();
    _inHand = inHand;
    gameObject().SetActive(inHand);
    if (inHand) {
        onInHand.Raise();
        OnTakenInHand();
    } else {
        onOutHand.Raise();
        OnPutAway();
    }
}

} // namespace kit

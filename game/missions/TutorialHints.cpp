/*
 * Small helpers the tutorial steps share. Showing and hiding goes through SetShown, which passes
 * over empty references as well as indexes out of range, so a scene may leave hints out.
 */
#include "game/missions/TutorialHints.h"

#include "game/hub/GameHub.h"
#include "kit/character/CharacterController.h"

namespace TutorialHints {

void SetShown(const ObjectList& objects, size_t index, bool shown) {
    if (index < objects.size())
        if (auto* object = objects[index].get())
            object->SetActive(shown);
}

void SetAllShown(const ObjectList& objects, bool shown) {
    for (size_t k = 0; k < objects.size(); ++k)
        SetShown(objects, k, shown);
}

void Swap(const ObjectList& hints, size_t hidden, size_t shown) {
    SetShown(hints, hidden, false);
    SetShown(hints, shown, true);
}

// The list is held by reference and read only after the wait, so it must still exist then.
engine::Routine HideAfter(const ObjectList& hints, size_t index, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    SetShown(hints, index, false);
}

void SwitchPlayerHand(int switchId) {
    if (auto* player = GameHub::playerInstance.get())
        player->SwitchRightHand(switchId);
}

} // namespace TutorialHints

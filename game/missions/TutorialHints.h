#pragma once
// What the tutorial steps do to their scene objects: show and hide a hint (by index in a step's list, an
// index past the list's end does nothing), show or hide whole lists, and switch the player's right hand.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <vector>

namespace TutorialHints {

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

void SetShown(const ObjectList& objects, size_t index, bool shown);
void SetAllShown(const ObjectList& objects, bool shown);
// Shows hint `shown` after hiding hint `hidden`.
void Swap(const ObjectList& hints, size_t hidden, size_t shown);
// Waits `seconds` of game time, then hides hint `index`. Start it as a routine of the step that owns
// `hints`, so it ends unseen with the step.
engine::Routine HideAfter(const ObjectList& hints, size_t index, float seconds);
// Takes the player's kit inventory item with this right-hand switch id into the hand.
void SwitchPlayerHand(int switchId);

} // namespace TutorialHints

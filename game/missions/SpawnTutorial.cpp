/*
 * Leads the player through spawning one object as a chain of handlers, each subscribing the next:
 * menu button, item pick, exit button, shoot button. Every stage swaps the hint shown, from index
 * 0 at entry to index 4 after the shot. The pick comes from a static menu event, the other signals
 * from scene buttons.
 */
#include "game/missions/SpawnTutorial.h"

#include "engine/ui/Button.h"
#include "game/ui/BlocksMenu.h"
#include "kit/controls/TouchButton.h"

using TutorialHints::SetShown;
using TutorialHints::Swap;

namespace {
constexpr const char* kSwitchToHands = "SwitchToHands";
constexpr float kSwitchDelay = 0.5f;
constexpr float kLastHintSeconds = 5;
} // namespace

void SpawnTutorial::OnPlayerEnter() {
    SetShown(_handTutorials, 0, true);
    if (auto* button = _itemsMenuButton.get()) {
        button->gameObject().SetActive(true);
        button->onClick.Add(this, &SpawnTutorial::OnOpenMenu);
    }
}

void SpawnTutorial::OnOpenMenu() {
    if (auto* button = _itemsMenuButton.get()) {
        button->onClick.Remove(this, &SpawnTutorial::OnOpenMenu);
        button->gameObject().SetActive(false);
    }
    if (_blocksMenuExitButton)
        _blocksMenuExitButton->SetEnabled(false);
    Swap(_handTutorials, 0, 1);
    UI::BlocksMenu::onPickItem.Add(this, &SpawnTutorial::OnPickItem);
}

void SpawnTutorial::OnPickItem(int itemId) {
    // A wrong item returns before the subscription is removed, so the step keeps listening until
    // the right one is picked.
    if (itemId != kItemToPick)
        return;
    _isPickItem = true;
    UI::BlocksMenu::onPickItem.Remove(this, &SpawnTutorial::OnPickItem);
    Swap(_handTutorials, 1, 2);
    if (auto* exit = _blocksMenuExitButton.get()) {
        exit->SetEnabled(true);
        exit->onClick.Add(this, &SpawnTutorial::OnExitMenu);
    }
}

void SpawnTutorial::OnExitMenu() {
    if (_blocksMenuExitButton)
        _blocksMenuExitButton->onClick.Remove(this, &SpawnTutorial::OnExitMenu);
    Swap(_handTutorials, 2, 3);
    // Presses count only from here on; using the button before the menu is left does not finish
    // the step.
    if (_shootButton)
        _shootButton->onTouchDown.Add(this, &SpawnTutorial::OnShoot);
}

void SpawnTutorial::OnShoot() {
    if (_shootButton)
        _shootButton->onTouchDown.Remove(this, &SpawnTutorial::OnShoot);
    // The hand changes 0.5 s after the press rather than within it. Hint 4 appears at once and
    // stays for 5 s, so it outlasts the switch.
    Invoke(kSwitchToHands, kSwitchDelay, [this] { SwitchToHands(); });
    Swap(_handTutorials, 3, 4);
    StartRoutine(TutorialHints::HideAfter(_handTutorials, 4, kLastHintSeconds));
}

void SpawnTutorial::SwitchToHands() {
    TutorialHints::SwitchPlayerHand(0);
}

void SpawnTutorial::OnDestroy() {
    // The pick event outlives the scene.
    if (!_isPickItem)
        UI::BlocksMenu::onPickItem.Remove(this, &SpawnTutorial::OnPickItem);
}

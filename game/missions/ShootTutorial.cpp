/*
 * Leads the player through the weapon menu as a chain of one-shot handlers. Each one removes its
 * own subscription, moves the hint on and subscribes the next: menu button, then weapon pick, then
 * exit button. Hints 0 to 3 of the list belong to entry, open menu, pick and exit.
 */
#include "game/missions/ShootTutorial.h"

#include "engine/ui/Button.h"
#include "game/ui/WeaponMenu.h"

using TutorialHints::SetShown;
using TutorialHints::Swap;

namespace {
constexpr float kLastHintSeconds = 3;
} // namespace

void ShootTutorial::OnPlayerEnter() {
    SetShown(_handTutorials, 0, true);
    if (auto* button = _weaponMenuBtn.get()) {
        button->gameObject().SetActive(true);
        button->onClick.Add(this, &ShootTutorial::OnOpenMenu);
    }
}

void ShootTutorial::OnOpenMenu() {
    if (_weaponMenuBtn)
        _weaponMenuBtn->onClick.Remove(this, &ShootTutorial::OnOpenMenu);
    if (_weaponExitBtn)
        _weaponExitBtn->SetEnabled(false);
    Swap(_handTutorials, 0, 1);
    // Subscribed only now, so a weapon picked before this step opened the menu does not move the
    // step on.
    UI::WeaponMenu::onPickWeapon.Add(this, &ShootTutorial::OnPickWeapon);
}

void ShootTutorial::OnPickWeapon() {
    UI::WeaponMenu::onPickWeapon.Remove(this, &ShootTutorial::OnPickWeapon);
    _isPickWeapon = true;
    Swap(_handTutorials, 1, 2);
    if (auto* exit = _weaponExitBtn.get()) {
        exit->SetEnabled(true);
        exit->onClick.Add(this, &ShootTutorial::OnExitMenu);
    }
}

void ShootTutorial::OnExitMenu() {
    if (_weaponExitBtn)
        _weaponExitBtn->onClick.Remove(this, &ShootTutorial::OnExitMenu);
    Swap(_handTutorials, 2, 3);
    if (hiddenCollision)
        hiddenCollision->SetActive(false);
    // The other hints go when the next stage begins; hint 3 has no next stage, so a timed routine
    // hides it.
    StartRoutine(TutorialHints::HideAfter(_handTutorials, 3, kLastHintSeconds));
}

void ShootTutorial::OnDestroy() {
    // The pick event outlives the scene.
    if (!_isPickWeapon)
        UI::WeaponMenu::onPickWeapon.Remove(this, &ShootTutorial::OnPickWeapon);
}

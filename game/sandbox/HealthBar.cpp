/*
 * Redraws the fill when damage is reported, but renews the facing every frame.
 */
#include "game/sandbox/HealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/sandbox/PlayerCamera.h"
#include "kit/character/Health.h"

namespace Character {

void HealthBar::Start() {
    if (auto* health = _health.get())
        health->onDamage.Add(this, &HealthBar::UpdateBar);
    // Sets the first state, since the event brings nothing until damage is done.
    UpdateBar();
    _playerTF = PlayerCamera();
}

void HealthBar::OnDestroy() {
    if (auto* health = _health.get())
        health->onDamage.Remove(this, &HealthBar::UpdateBar);
}

void HealthBar::UpdateBar() {
    auto* health = _health.get();
    if (!health || health->maxHealth <= 0)
        return;
    // The check above keeps the divisor positive; 50 of 200 gives 0.25. Exactly 0 or 1 hides the
    // canvas.
    const float fill = health->currentHealth / health->maxHealth;
    if (auto* bar = _bar.get())
        bar->fillAmount = fill;
    if (auto* canvas = _canvas.get())
        canvas->SetActive(fill != 0 && fill != 1);
}

void HealthBar::Update() {
    if (auto* target = _playerTF.get())
        transform().LookAt(target->transform());
}

} // namespace Character

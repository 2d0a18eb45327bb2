/*
 * Looks up the ShootLevel once, listens to its kill event and shows total minus dead: 10 zombies
 * with 3 dead read 7.
 */
#include "game/ui/KillsCounter.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/missions/ShootLevel.h"

#include <string>

namespace UI {

void KillsCounter::Start() {
    _shootLevel = engine::FindObjectOfType<Levels::ShootLevel>();
    if (!_shootLevel) {
        gameObject().SetActive(false);
        return;
    }
    _shootLevel->onKillZombie.Add(this, &KillsCounter::UpdateUI);
    // Drawn once here, because the event would first fill the text at a kill.
    UpdateUI();
}

void KillsCounter::OnDestroy() {
    if (_shootLevel)
        _shootLevel->onKillZombie.Remove(this, &KillsCounter::UpdateUI);
}

void KillsCounter::UpdateUI() {
    if (_counterText && _shootLevel)
        _counterText->text = std::to_string(_shootLevel->zombieCount() - _shootLevel->deadZombieCount());
}

} // namespace UI

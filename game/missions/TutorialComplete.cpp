/*
 * Marks the tutorial as finished in the preferences when the player enters.
 */
#include "game/missions/TutorialComplete.h"

#include "engine/prefs/Prefs.h"
#include "game/levels/InitSceneManager.h"

void TutorialComplete::OnPlayerEnter() {
    engine::Prefs::SetInt(Management::InitSceneManager::tutorialKey, 1);
}

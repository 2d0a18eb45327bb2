/*
 * Connects the ad wrapper straight to the game's static events, so later requests don't pass
 * through this object.
 */
#include "game/ads/AdMissionCaller.h"

#include "game/ads/AdMediation.h"
#include "game/missions/MissionLevel.h"
#include "game/ui/BlocksMenu.h"
#include "game/ui/WeaponMenu.h"

void AdMissionCaller::Awake() {
    if (auto* ads = AdMediation::instance()) {
        UI::BlocksMenu::onOpen.Add(ads, &AdMediation::TryShowInterstitial);
        UI::WeaponMenu::onOpen.Add(ads, &AdMediation::TryShowInterstitial);
        Levels::MissionLevel::onEnd.Add(ads, &AdMediation::TryShowInterstitial);
    }
}

void AdMissionCaller::Start() {
    if (auto* ads = AdMediation::instance())
        ads->TryShowInterstitial();
}

// The events are static and outlive the scene: without these removals, each new visit would add
// the same request once more.
void AdMissionCaller::OnDestroy() {
    if (auto* ads = AdMediation::instance()) {
        UI::BlocksMenu::onOpen.Remove(ads, &AdMediation::TryShowInterstitial);
        UI::WeaponMenu::onOpen.Remove(ads, &AdMediation::TryShowInterstitial);
        Levels::MissionLevel::onEnd.Remove(ads, &AdMediation::TryShowInterstitial);
    }
}

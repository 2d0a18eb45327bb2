/*
 * Exists only alongside the ad wrapper, and makes its single request in Start.
 */
#include "game/ads/AdPolygonCaller.h"

#include "engine/core/Object.h"
#include "game/ads/AdMediation.h"

void AdPolygonCaller::Awake() {
    if (!AdMediation::instance())
        engine::Destroy(gameObject());
}

void AdPolygonCaller::Start() {
    if (auto* ads = AdMediation::instance())
        ads->TryShowInterstitial();
}

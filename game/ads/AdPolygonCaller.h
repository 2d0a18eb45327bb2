#pragma once
// Asks for an interstitial when its scene starts (the ad wrapper decides whether one shows). Without an
// ad wrapper it removes its whole object, so the scene gives it an object of its own.
#include "engine/core/Behaviour.h"

class AdPolygonCaller : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
};

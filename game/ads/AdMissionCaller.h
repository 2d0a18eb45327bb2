#pragma once
// The mission scene's interstitial requests: when the scene starts, whenever the blocks or the weapon menu
// opens, and when a mission is won. It only asks; the ad wrapper decides whether an ad shows. The wrapper's
// own request is what it adds to the three static events, and it takes it away again when it goes.
#include "engine/core/Behaviour.h"

class AdMissionCaller : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

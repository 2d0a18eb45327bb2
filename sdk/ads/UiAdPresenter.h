#pragma once
// The stand-in's full-screen ad screen: a canvas "AdScreen" above every other canvas that survives scene
// loads, with an "AdCloseButton" once the ad offers it. A rewarded ad also shows "AdSkipButton" from the
// start, which leaves the ad early and without its reward.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "sdk/ads/AdPresenter.h"

namespace sdk {

class UiAdPresenter : public AdPresenter {
public:
    static constexpr int sortingOrder = 10000;

    void Show(AdType type) override;
    void OfferClose() override;
    void Hide() override;

private:
    void Build();
    void PressClose();

    engine::Ref<engine::GameObject> _screen;
    engine::Ref<engine::GameObject> _closeButton;
    engine::Ref<engine::GameObject> _skipButton;
    engine::Ref<engine::GameObject> _title;
};

} // namespace sdk

#pragma once
// The full-screen ad screen ("AdScreen" with its "AdCloseButton") that the ad manager puts above
// everything while an ad is up. The manager owns the timing; a presenter only shows the screen, offers the
// close button when told and reports the press through onClosePressed.
// UiAdPresenter is the game's screen; HeadlessAdPresenter stands in for tests that need no UI.
#include "sdk/ads/AdType.h"

#include <functional>

namespace sdk {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    virtual void Show(AdType type) = 0;
    virtual void OfferClose() = 0;
    virtual void Hide() = 0;

    // Set by the manager while its ad is up; the screen calls it when the player presses close (which a
    // rewarded ad allows before the close button is offered, at the cost of the reward).
    std::function<void()> onClosePressed;
};

} // namespace sdk

/*
 * Records what the ad screen was told in plain members and turns a press into a direct
 * onClosePressed call.
 */
#include "sdk/ads/HeadlessAdPresenter.h"

namespace sdk {

void HeadlessAdPresenter::Show(AdType type) {
    _shown = type;
    _closeOffered = false;
    ++_shows;
}

void HeadlessAdPresenter::OfferClose() {
    // Set before the press, so the handler already sees close as offered.
    _closeOffered = true;
    if (closeWhenOffered)
        PressClose();
}

void HeadlessAdPresenter::Hide() {
    _shown.reset();
    _closeOffered = false;
}

void HeadlessAdPresenter::PressClose() {
    if (!_shown || !onClosePressed)
        return;
    auto press = onClosePressed; // the manager may clear it while it runs
    press();
}

} // namespace sdk

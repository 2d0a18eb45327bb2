#pragma once
// The ad screen without a window: it remembers what it shows and presses close itself as soon as the
// close button is offered, or only when a test calls PressClose.
#include "sdk/ads/AdPresenter.h"

#include <optional>

namespace sdk {

class HeadlessAdPresenter : public AdPresenter {
public:
    explicit HeadlessAdPresenter(bool closeWhenOffered = true) : closeWhenOffered(closeWhenOffered) {}

    void Show(AdType type) override;
    void OfferClose() override;
    void Hide() override;

    // What a press on the close button does; ignored while nothing is shown.
    void PressClose();

    bool isShown() const { return _shown.has_value(); }
    std::optional<AdType> shownType() const { return _shown; }
    bool closeOffered() const { return _closeOffered; }
    int shows() const { return _shows; }

    bool closeWhenOffered;

private:
    std::optional<AdType> _shown;
    bool _closeOffered = false;
    int _shows = 0;
};

} // namespace sdk

/*
 * Builds the ad screen on the first Show and keeps it, so later ads only switch objects on and off
 * and change the title. Both buttons end in the same onClosePressed call, which does not tell
 * which one was pressed; the receiver has to know whether close had been offered. Pressing a
 * button does not hide the screen: that takes a call to Hide.
 */
#include "sdk/ads/UiAdPresenter.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

namespace {
engine::RectTransform& Box(engine::RectTransform& parent, const char* name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position, engine::Color color) {
    auto& rt = engine::RectTransform::Create(name, &parent);
    rt.SetAnchor(anchor, size, position);
    rt.gameObject().AddComponent<engine::Image>().color = color;
    return rt;
}

engine::Text& Label(engine::RectTransform& parent, const char* name, const char* text, int size) {
    auto& rt = engine::RectTransform::Create(name, &parent);
    rt.Stretch();
    auto& label = rt.gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // Keeps the text out of hit testing, so a tap on the "X" lands on the box that holds the
    // button and not on its label.
    label.raycastTarget = false;
    return label;
}
} // namespace

void UiAdPresenter::Build() {
    auto& canvas = engine::Canvas::Create("AdScreen", sortingOrder);
    engine::DontDestroyOnLoad(canvas.gameObject());
    auto& root = *canvas.rectTransform();
    // Full-screen backdrop: it also swallows every tap meant for the game below.
    auto& backdrop = engine::RectTransform::Create("AdBackdrop", &root);
    backdrop.Stretch();
    backdrop.gameObject().AddComponent<engine::Image>().color = {0.05f, 0.05f, 0.08f, 0.97f};
    _title = &Label(backdrop, "AdTitle", "Advertisement", 72).gameObject();

    auto& close = Box(root, "AdCloseButton", {1, 1}, {140, 140}, {-100, -100}, {0.85f, 0.2f, 0.2f, 1});
    Label(close, "AdCloseLabel", "X", 72);
    close.gameObject().AddComponent<engine::Button>().onClick.Add(&close.gameObject(), "close",
                                                                  [this] { PressClose(); });
    _closeButton = &close.gameObject();

    auto& skip = Box(root, "AdSkipButton", {1, 0}, {260, 100}, {-180, 90}, {0.3f, 0.3f, 0.35f, 1});
    Label(skip, "AdSkipLabel", "Skip", 44);
    skip.gameObject().AddComponent<engine::Button>().onClick.Add(&skip.gameObject(), "skip",
                                                                 [this] { PressClose(); });
    _skipButton = &skip.gameObject();
    // Show, OfferClose and Hide test this ref to learn whether the screen is built, so it is set
    // last, once the buttons and title they use exist.
    _screen = &canvas.gameObject();
}

void UiAdPresenter::Show(AdType type) {
    if (!_screen)
        Build();
    _screen->SetActive(true);
    // The buttons keep the state the previous ad left them in, so both are set on each Show;
    // otherwise a close button offered last time would be there from the start.
    _closeButton->SetActive(false);
    _skipButton->SetActive(type == AdType::Rewarded);
    // The title also carries over between ads, so both kinds write their text.
    if (auto* title = _title ? _title->GetComponent<engine::Text>() : nullptr)
        title->text = type == AdType::Rewarded ? "Rewarded ad" : "Advertisement";
}

void UiAdPresenter::OfferClose() {
    if (!_screen)
        return;
    _closeButton->SetActive(true);
    _skipButton->SetActive(false);
}

void UiAdPresenter::Hide() {
    if (_screen)
        _screen->SetActive(false);
}

void UiAdPresenter::PressClose() {
    if (onClosePressed)
        onClosePressed();
}

} // namespace sdk

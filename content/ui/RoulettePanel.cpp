/*
 * Fills the ad canvas's roulette panel and side button and connects them to a TemporaryAdd
 * component. A masked frame holds a strip that grows with its tiles, and a fixed marker shows the
 * winning place. The spin button calls the roulette, while opening and closing go through
 * AdsCanvas. Both rects passed in must already carry an Image.
 */
#include "content/ui/RoulettePanel.h"

#include "content/ui/ItemTile.h"
#include "content/ui/MenuLook.h"
#include "content/ui/UiFactory.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/ads/AdsCanvas.h"
#include "game/ads/TemporaryAdd.h"

namespace content::ui {

namespace {
// Minutes an item stays unlocked after a roll, and the wait until the next roll.
constexpr int kOpenDurationMinutes = 30;
const engine::Color kFrame{0.04f, 0.05f, 0.09f, 1};
const engine::Color kSpin{0.2f, 0.75f, 0.35f, 1};
const engine::Color kWait{0.35f, 0.37f, 0.45f, 1};
} // namespace

void BuildRoulette(engine::RectTransform& panel, engine::RectTransform& sideButton, AdsCanvas& canvas) {
    panel.GetComponent<engine::Image>()->color = {0.1f, 0.13f, 0.22f, 1};
    MakeText(panel, "RouletteTitle", "Lucky roulette", anchor::top, {1200, 100}, {0, -70}, 64);
    // The text spells out the 30 minutes of kOpenDurationMinutes, so the two have to change
    // together.
    MakeText(panel, "RouletteHint", "Watch an ad: win an item for 30 minutes", anchor::top, {1200, 60},
             {0, -140}, 34);

    // The frame clips the strip; the won tile stops under the marker in its middle.
    auto& frame = MakePanel(panel, "RouletteFrame", anchor::center, {1240, 290}, {0, 10}, kFrame);
    frame.gameObject().AddComponent<engine::RectMask2D>();
    auto& content = engine::RectTransform::Create("RouletteContent", &frame);
    // Anchor and pivot are both at the left middle, so the strip starts at the frame's left edge
    // and widens to the right only. The marker is 620 units in, so a tile centred 2000 units along
    // the strip is under it when the strip's x is 620 - 2000 = -1380.
    content.anchorMin = content.anchorMax = {0, 0.5f};
    content.pivot = {0, 0.5f};
    content.sizeDelta = {0, 250};
    auto& row = content.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 24;
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    // The width starts at 0 and comes from the tiles in the row; the height stays at 250.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().fitWidth = true;
    auto& marker = MakePanel(frame, "RouletteMarker", anchor::top, {14, 40}, {0, -20}, palette::accent);
    marker.GetComponent<engine::Image>()->raycastTarget = false;

    auto& spin = MakeButton(panel, "RouletteSpinButton", "", anchor::bottom, {420, 120}, {0, 120}, kSpin);
    // Spin button, waiting time and open text share one place and size, and the roulette gets a
    // reference to each of them.
    auto& wait = MakePanel(panel, "RouletteTimer", anchor::bottom, {420, 120}, {0, 120}, kWait);
    auto& openText = MakeText(panel, "RouletteOpenText", "", anchor::bottom, {420, 120}, {0, 120}, 56);
    auto& exit =
        MakeButton(panel, "RouletteExitButton", "Close", anchor::bottomRight, {260, 100}, {-170, 90});
    exit.shortcut = engine::KeyCode::Escape;

    // Placed on the canvas object and not in the panel, so it stays active while the panel is
    // hidden.
    auto& roulette = canvas.gameObject().AddComponent<TemporaryAdd>();
    roulette._itemButtonTemplate = ItemTilePrototype();
    roulette._exitButton = &exit.gameObject();
    roulette._spinButtonBG = &spin.gameObject();
    roulette._timerBG = &wait.gameObject();
    roulette._rouletteTF = &frame;
    roulette._contentTF = &content;
    roulette._openDurationMinutes = kOpenDurationMinutes;
    roulette._openText = &openText;
    spin.onClick.AddBinding(&roulette, &TemporaryAdd::TryOpenItems);
    exit.onClick.AddBinding(&canvas, &AdsCanvas::HideTemporaryAdd);

    // The side button: a round badge at the right edge of the screen.
    sideButton.GetComponent<engine::Image>()->sprite = DiscSprite();
    MakeText(sideButton, "TemporarySideLabel", "WIN!", anchor::center, {160, 160}, {}, 40);
    // The button is added here, so a second call for the same rect would add another one.
    sideButton.gameObject().AddComponent<engine::Button>().onClick.AddBinding(&canvas,
                                                                              &AdsCanvas::ShowTemporaryAdd);
}

} // namespace content::ui

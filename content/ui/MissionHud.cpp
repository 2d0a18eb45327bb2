/*
 * Builds the mission HUD's object trees and fills in the fields of the game components that run
 * them. The prize tile goes through the template registry: RegisterWinScreenTemplates stores its
 * builder under a name, and BuildWinScreen looks that name up, so the registration has to come
 * first. The win screen and the timer keep their component on a parent of the panel they show, so
 * the panel can be inactive while the component's own object stays active.
 */
#include "content/ui/MissionHud.h"

#include "content/ui/UiFactory.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/hub/GameHub.h"
#include "game/ui/KillsCounter.h"
#include "game/ui/MissionWinLevel.h"
#include "game/ui/PrizeUI.h"
#include "game/ui/UITimer.h"

namespace content::ui {

namespace {
using engine::GameObject;
using engine::RectTransform;

constexpr engine::Vector2 kTileSize{280, 330};
const engine::Color kTileColor{0.16f, 0.2f, 0.3f, 1};
const engine::Color kWinColor{0.1f, 0.13f, 0.2f, 0.96f};
const engine::Color kUnlockedColor{0.3f, 0.85f, 0.45f, 1};

// Template builder: it gets a bare root object and adds the components and children of one tile.
// The PrizeUI fields point at the children made here, so each one needs its assignment when the
// tile's layout changes.
void PrizeTile(GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetAnchor(anchor::center, kTileSize);
    root.AddComponent<engine::Image>().color = kTileColor;
    root.AddComponent<engine::Button>();
    auto& prize = root.AddComponent<UI::PrizeUI>();
    auto& frame = MakePanel(rect, "IconFrame", anchor::top, {170, 170}, {0, -105}, {0.24f, 0.29f, 0.42f, 1});
    // The pictures on the tile ignore raycasts, which leaves taps to the root, where the Button
    // is.
    frame.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    auto& icon = MakePanel(frame, "ItemIcon", anchor::center, {150, 150}, {}, {1, 1, 1, 1});
    auto* iconImage = icon.gameObject().GetComponent<engine::Image>();
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    prize._itemIcon = iconImage;
    prize._itemName = &MakeText(rect, "ItemName", "", anchor::center, {260, 50}, {0, -38}, 36);
    auto& offer =
        MakeText(rect, "UnlockText", "Watch an ad to unlock", anchor::bottom, {260, 70}, {0, 50}, 28);
    // The two captions and the ad mark are handed over as whole objects, so they can be switched
    // on and off; the icon and the name are handed over as components, whose content can be set.
    prize._unlockText = &offer.gameObject();
    auto& logo = MakePanel(rect, "RecordLogo", anchor::topRight, {64, 44}, {-40, -30}, palette::accent);
    logo.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    MakeText(logo, "RecordLogoText", "AD", anchor::center, {64, 44}, {}, 26);
    prize._recordLogo = &logo.gameObject();
    auto& done = MakeText(rect, "UnlockedText", "Unlocked!", anchor::bottom, {260, 70}, {0, 55}, 36);
    done.color = kUnlockedColor;
    // It lies almost on top of the offer text, so only one of them should show; a new tile starts
    // with the offer.
    done.gameObject().SetActive(false);
    prize._unlockedText = &done.gameObject();
}
} // namespace

void RegisterWinScreenTemplates() {
    engine::Template::Register("PrizeTile", PrizeTile);
}

void BuildWinScreen(GameHub& hub, std::vector<GameObject*> otherMenus) {
    auto& canvas = MakeCanvas("WinCanvas", 20);
    auto& win = canvas.gameObject().AddComponent<UI::MissionWinLevel>();
    auto& panel = MakePanel(canvas, "WinMenu", anchor::center, {1300, 820}, {}, kWinColor);
    MakeText(panel, "WinTitle", "Mission complete!", anchor::top, {1200, 110}, {0, -80}, 76).color =
        palette::accent;
    MakeText(panel, "PrizesTitle", "Prizes", anchor::top, {1200, 60}, {0, -170}, 40);
    auto& prizes = RectTransform::Create("PrizeContainer", &panel);
    // Tiles are laid out from the middle: three of them take 3 * 280 + 2 * 40 = 920 of the 1200
    // units.
    prizes.SetAnchor(anchor::center, {1200, kTileSize.y}, {0, 20});
    auto& row = prizes.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 40;
    row.childAlignment = engine::TextAnchor::MiddleCenter;

    // The three buttons are 320 wide and 380 apart, which leaves gaps of 60.
    auto& menu = MakeButton(panel, "WinMainMenuButton", "Main menu", anchor::bottom, {320, 110}, {-380, 100});
    menu.onClick.AddBinding(&hub, &GameHub::GoBackToMainMenu);
    auto& restart = MakeButton(panel, "RestartButton", "Restart", anchor::bottom, {320, 110}, {0, 100});
    restart.onClick.AddBinding(&hub, &GameHub::RestartMissionLevel);
    auto& next =
        MakeButton(panel, "NextLevelButton", "Next", anchor::bottom, {320, 110}, {380, 100}, palette::accent);
    next.onClick.AddBinding(&hub, &GameHub::GoToNextMissionLevel);
    // Only the panel is switched off. MissionWinLevel is on the canvas object, which stays active.
    panel.gameObject().SetActive(false);

    win._prizeTemplate = engine::Template::Get("PrizeTile");
    win._prizeContainer = &prizes.gameObject();
    win._showPrizesRate = 0.3f;
    win._winMenu = &panel.gameObject();
    for (GameObject* menuObject : otherMenus)
        win._otherMenus.push_back(menuObject);
    win._goNextLevelButton = &next.gameObject();
}

void BuildKillsCounter(RectTransform& hud) {
    // The counter spans -450 to -150 from the middle of the top edge and the level timer -110 to
    // 110, so they stand side by side.
    auto& panel = MakePanel(hud, "KillsCounter", anchor::top, {300, 110}, {-300, -75});
    MakeText(panel, "KillsCounterTitle", "Zombies left", anchor::top, {300, 40}, {0, -22}, 28);
    auto& counter = panel.gameObject().AddComponent<UI::KillsCounter>();
    counter._counterText = &MakeText(panel, "KillsCounterText", "", anchor::bottom, {300, 64}, {0, 36}, 54);
}

void BuildLevelTimer(RectTransform& hud) {
    // The display goes on the HUD object itself, because the panel below starts inactive and a
    // component on it would be inactive too.
    auto& display = hud.gameObject().AddComponent<UI::UITimer>();
    // One object for the panel and its text, since the display shows and hides the text's object.
    auto& panel = MakePanel(hud, "LevelTimerText", anchor::top, {220, 110}, {0, -75});
    // Added by hand and not through MakeText, which would put the text on an object of its own.
    // The text sits at the lower edge, leaving the top of the panel to the label.
    auto& text = panel.gameObject().AddComponent<engine::Text>();
    text.fontSize = 54;
    text.alignment = engine::TextAnchor::LowerCenter;
    text.color = palette::text;
    text.raycastTarget = false;
    MakeText(panel, "LevelTimerLabel", "Time left", anchor::top, {220, 36}, {0, -22}, 26);
    panel.gameObject().SetActive(false);
    display._timer = &text;
}

} // namespace content::ui

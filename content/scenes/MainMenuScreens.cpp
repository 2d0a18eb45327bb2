// The main menu's screens: the sandbox map picker, the mission list, the settings and the tap toy.
#include "content/scenes/MainMenuScreens.h"

#include "content/templates/Catalogue.h"
#include "content/ui/MenuLook.h"
#include "content/ui/UiFactory.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/settings/SensitivitySetting.h"
#include "game/settings/SettingsManager.h"
#include "game/ui/ClickerButton.h"
#include "game/ui/ClickerVisualizer.h"
#include "game/ui/CookieEffect.h"
#include "game/ui/CustomScroll.h"
#include "game/ui/LevelButton.h"
#include "game/ui/MenuAnimationTransition.h"
#include "game/ui/MissionMenu.h"
#include "game/ui/SandBoxMenu.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace content::menu {

namespace {
using namespace content::ui;

const engine::Color kScreen{0.1f, 0.13f, 0.22f, 1};
const engine::Color kOpenTile{0.22f, 0.62f, 0.34f, 1};
const engine::Color kClosedTile{0.28f, 0.3f, 0.36f, 1};
// 24 tiles in 12 columns make two rows, which is what the grid's height of 400 in BuildMissionList
// allows for.
constexpr int kMissionTiles = 24;
constexpr int kMissionColumns = 12;

// A hidden full-screen opaque screen with a title and a Back button that returns to the carousel.
engine::RectTransform& Screen(engine::RectTransform& canvas, const std::string& name,
                              const std::string& title) {
    auto& screen = MakePanel(canvas, name, anchor::center, {1920, 1080}, {}, kScreen);
    screen.Stretch();
    MakeText(screen, name + "Title", title, anchor::top, {1400, 120}, {0, -90}, 72);
    auto& back = MakeButton(screen, name + "Close", "Back", anchor::bottomLeft, {280, 110}, {190, 95});
    // All the screens built here give Back the same key; the transitions show one screen at a
    // time.
    back.shortcut = engine::KeyCode::Escape;
    // The transition must already be on the canvas. Without it the screen still builds, but its
    // Back button gets no action.
    if (auto* transition = canvas.gameObject().GetComponent<UI::MenuAnimationTransition>())
        back.onClick.AddBinding(transition, &UI::MenuAnimationTransition::PlayAnim, ShowState("MainScreen"));
    // The screen is hidden before the callers add their own components to it, so those wake when
    // it is first shown and not while the menu is being built.
    screen.gameObject().SetActive(false);
    return screen;
}

// Fills one mission tile on an empty root. The LevelButton gets pointers to the button, label and
// background of the same tile, so each copy of the template has to end up with pointers to its own
// parts.
void BuildMissionTile(engine::GameObject& root) {
    auto& rt = root.AddComponent<engine::RectTransform>();
    rt.sizeDelta = {180, 180};
    auto& background = root.AddComponent<engine::Image>();
    auto& label = MakeText(rt, "Number", "", anchor::center, {180, 180}, {}, 56);
    auto& tile = root.AddComponent<UI::LevelButton>();
    tile._button = &root.AddComponent<engine::Button>();
    tile._levelText = &label;
    tile._levelBG = &background;
    tile._openedLevelBGColor = kOpenTile;
    tile._closedLevelBGColor = kClosedTile;
}

// "TownBlock" reads "Town Block" on a map card.
std::string SpacedWords(const std::string& name) {
    std::string spaced;
    for (char c : name) {
        // The first letter gets no space because nothing has been written yet; in "HillArena" only
        // the A does. Each capital counts by itself, so "ABTest" would read "A B Test". The cast
        // is needed because isupper is undefined for negative char values.
        if (!spaced.empty() && std::isupper(static_cast<unsigned char>(c)))
            spaced += ' ';
        spaced += c;
    }
    return spaced;
}

// The static reference registers the template on the first call only; later calls, such as when
// the menu is built again, reuse it.
const engine::Template& MissionTileTemplate() {
    static const engine::Template& tile = engine::Template::Register("MissionTile", BuildMissionTile);
    return tile;
}

void BuildCookiePicture(engine::GameObject& root) {
    auto& rt = root.AddComponent<engine::RectTransform>();
    rt.sizeDelta = {90, 90};
    auto& image = root.AddComponent<engine::Image>();
    image.sprite = CookieSprite();
    // The pictures fly in front of the cookie, so they must let taps through to it.
    image.raycastTarget = false;
    auto& effect = root.AddComponent<CookieEffect>();
    effect._image = &image;
    effect._spawnRange = {-60, 60};
    effect._fadeSpeed = 1.2f;
}

// Registered once on first use, in the same way as the mission tile.
const engine::Template& CookiePictureTemplate() {
    static const engine::Template& cookie = engine::Template::Register("CookiePicture", BuildCookiePicture);
    return cookie;
}
} // namespace

// Makes one card per sandbox level and binds each to the SandBoxMenu on the canvas, which
// therefore has to be there already.
engine::RectTransform& BuildSandboxMapPicker(engine::RectTransform& canvas) {
    auto& screen = Screen(canvas, "SandboxMapPicker", "Sandbox maps");
    // The picker lives on the canvas, which stays active, so a wait outlives hiding the screen.
    auto* picker = canvas.gameObject().GetComponent<UI::SandBoxMenu>();
    const int maps = static_cast<int>(Levels().sandBoxLevels.size());
    for (int i = 0; i < maps; ++i) {
        // Centres the row whatever the number of maps: three give x = -560, 0 and 560, two give
        // -280 and 280. Dividing by 2.0f matters, since whole-number division would push an even
        // count off centre.
        const float x = (i - (maps - 1) / 2.0f) * 560.0f;
        // The object name counts from 0 and the caption from 1. A level without a template still
        // gets its card, with an empty subtitle.
        auto& tile = MakeCard(screen, "SandboxMap" + std::to_string(i), "Map " + std::to_string(i + 1),
                              Levels().sandBoxLevels[i] ? SpacedWords(Levels().sandBoxLevels[i]->name()) : "",
                              {x, -20}, {0.2f, 0.5f, 0.9f, 1});
        // The bound index is the position in sandBoxLevels, so cards and levels must keep the same
        // order.
        tile.onClick.AddBinding(picker, &UI::SandBoxMenu::OpenSandBoxLevel, i);
    }
    return screen;
}

engine::RectTransform& BuildMissionList(engine::RectTransform& canvas) {
    auto& screen = Screen(canvas, "MissionList", "Missions");
    // The grid is wider than the screen: the player drags it sideways between its two ends.
    const float width = kMissionColumns * 200.0f;
    auto& grid = engine::RectTransform::Create("MissionGrid", &screen);
    grid.SetAnchor(anchor::center, {width, 400}, {0, 0});
    auto& dragArea = grid.gameObject().AddComponent<engine::Image>();
    // Fully transparent: the image is there to catch drags that start in the gaps between tiles.
    dragArea.color = {0, 0, 0, 0};
    auto& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = {180, 180};
    layout.spacing = {20, 20};
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Twelve columns of 180 plus 20 spacing are where the 200 per column in the width comes from;
    // change the cell size or spacing and that figure has to follow.
    layout.constraintCount = kMissionColumns;
    auto& scroll = grid.gameObject().AddComponent<UI::CustomScroll>();
    scroll._scrollSpeed = 1.0f;
    // The width of 2400 exceeds the 1800 in view by 600, so the grid may move 300 either way. At
    // +300 its left edge is at -900, which leaves a margin of 60 on a screen 1920 wide. A grid
    // that fits gives 0 and stays put.
    const float overhang = std::max(0.0f, (width - 1800.0f) / 2);
    scroll._minX = -overhang;
    scroll._maxX = overhang;
    auto& menu = grid.gameObject().AddComponent<UI::MissionMenu>();
    menu._levelButtonsCount = kMissionTiles;
    menu._levelButtonTemplate = &MissionTileTemplate();
    // The tiles go straight into the grid, so the layout group on the same object arranges them.
    menu._levelButtonsContainer = &grid;
    menu.tileNamePrefix = "Mission";
    return screen;
}

engine::RectTransform& BuildSettingsScreen(engine::RectTransform& canvas) {
    auto& screen = Screen(canvas, "SettingsPanel", "Settings");
    MakeText(screen, "SensitivityLabel", "Look sensitivity", anchor::center, {800, 70}, {0, 110}, 44);
    // The range comes from SettingsManager, so the slider can't offer a value outside the limits
    // defined there.
    auto& slider = MakeSlider(screen, "SensitivitySlider", anchor::center, {800, 44}, {0, 20},
                              GameSettings::SettingsManager::minSensitivity,
                              GameSettings::SettingsManager::maxSensitivity);
    auto& setting = screen.gameObject().AddComponent<GameSettings::SensitivitySetting>();
    // The change handler below drops the slider's new value and calls OnChangeValue without
    // arguments, so the setting depends on this pointer to reach the slider.
    setting._slider = &slider;
    // The screen wakes its setting when first shown (it was built hidden).
    slider.onValueChanged.Add(&setting, "store", [&setting](float) { setting.OnChangeValue(); });
    return screen;
}

engine::RectTransform& BuildClickerScreen(engine::RectTransform& canvas) {
    auto& screen = Screen(canvas, "ClickerPanel", "Cookie clicker");
    auto& score = MakeText(screen, "ClickerScore", "Score: 0", anchor::top, {900, 100}, {0, -220}, 60);
    auto& counter = screen.gameObject().AddComponent<ClickerVisualizer>();
    counter._scoreText = &score;
    auto& cookie = engine::RectTransform::Create("ClickerButton", &screen);
    cookie.SetAnchor(anchor::center, {420, 420}, {0, -60});
    cookie.gameObject().AddComponent<engine::Image>().sprite = CookieSprite();
    // A squash on every tap: down to 0.85 and back in a fifth of a second.
    engine::AnimationClip squash("Squash");
    // The empty path means the object that holds the clip player, here the cookie itself. The
    // squash takes 0.06 s and the return the remaining 0.14 s.
    squash.Add(engine::AnimationTrack::LocalScale(
        "", {{0, {1, 1, 1}}, {0.06f, {0.85f, 0.85f, 1}}, {0.2f, {1, 1, 1}}}));
    auto& clip = cookie.gameObject().AddComponent<engine::ClipPlayer>();
    clip.SetClip(std::move(squash));
    // Keeps the cookie from squashing by itself when the screen opens.
    clip.playAutomatically = false;
    // The flying pictures come out in front of the cookie.
    auto& effects = engine::RectTransform::Create("ClickerEffects", &screen);
    // The same centre and offset as the cookie, so the pictures start from its middle; being a
    // sibling and not a child, this parent is not scaled by the squash.
    effects.SetAnchor(anchor::center, {10, 10}, {0, -60});
    auto& button = cookie.gameObject().AddComponent<ClickerButton>();
    button._effectTemplate = &CookiePictureTemplate();
    button._parentRectTF = &effects;
    return screen;
}

} // namespace content::menu

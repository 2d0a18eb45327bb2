// Scene 1: the main menu. A carousel of three big cards (sandbox, missions, daily mission) over a
// scrolling background; each card's screen is shown by the menu's screen transitions, one at a time.
#include "content/scenes/MainMenuScreens.h"
#include "content/scenes/Scenes.h"
#include "content/ui/MenuLook.h"
#include "content/ui/UiFactory.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "game/analytics/MainMenuEventLogger.h"
#include "game/ui/DailyMissionButton.h"
#include "game/ui/ImageScroller.h"
#include "game/ui/MenuAnimationTransition.h"
#include "game/ui/MenuButton.h"
#include "game/ui/MenuButtonsScroll.h"
#include "game/ui/SandBoxMenu.h"

#include <string>
#include <vector>

namespace content {

namespace {
using namespace content::ui;
using content::menu::ShowState;

// The clips built in ScreenTransitions find their screens by these names, so each must equal the
// name of the object that MainScreen or one of the menu::Build functions creates under the canvas.
// A new screen needs an entry here, or no clip shows it and none hides it when another screen
// opens.
const std::vector<std::string> kScreens = {"MainScreen", "SandboxMapPicker", "MissionList", "SettingsPanel",
                                           "ClickerPanel"};
constexpr float kTransitionSeconds = 0.2f;
constexpr float kCardSpacing = 600.0f;

void Background(engine::RectTransform& canvas) {
    auto& background = engine::RectTransform::Create("MenuBackground", &canvas);
    background.Stretch();
    auto& image = background.gameObject().AddComponent<engine::RawImage>();
    image.texture = StripesSprite();
    // The two sizes, 7.5 across and about 4.22 down, are in the ratio 1920 to 1080, so the pattern
    // keeps its proportions on a 16:9 canvas.
    image.uvRect = {0, 0, 1920.0f / 64 / 4, 1080.0f / 64 / 4};
    image.raycastTarget = false;
    auto& scroller = background.gameObject().AddComponent<ImageScroller>();
    scroller._scrollSpeed = 0.15f;
    scroller._xDirection = 1;
    scroller._yDirection = 0.5f;
}

// One state per screen: the screen shows and the others hide at once, then it pops from 0.92 to full
// size; the clip's end event ends the transition.
void ScreenTransitions(engine::GameObject& root) {
    auto& player = root.AddComponent<engine::AnimationPlayer>();
    for (const auto& shown : kScreens) {
        // The buttons name their target state through the same ShowState helper, which keeps both
        // sides equal.
        engine::AnimationClip clip(ShowState(shown));
        // Every clip sets all five screens, so it does not matter which one was showing: the clip
        // for MissionList switches MissionList to 1 and the other four to 0 at time 0.
        for (const auto& screen : kScreens)
            clip.Add(engine::AnimationTrack::Active(screen, {{0, screen == shown ? 1.0f : 0.0f}}));
        clip.Add(engine::AnimationTrack::LocalScale(
            shown, {{0, {0.92f, 0.92f, 1}}, {kTransitionSeconds, {1, 1, 1}}}));
        clip.AddEndEvent("OnAnimEnd");
        player.AddState(ShowState(shown), std::move(clip));
    }
    player.defaultState = ShowState("MainScreen");
    // BuildMainMenuScene and the Screen helper of the other screens fetch this component from the
    // canvas, so it has to be added before they look for it.
    root.AddComponent<UI::MenuAnimationTransition>();
}

// The three cards share this helper so that their scales and timing stay the same.
UI::MenuButton& CarouselButton(engine::Button& card) {
    auto& button = card.gameObject().AddComponent<UI::MenuButton>();
    button._defaultScale = 0.9f;
    button._selectedScale = 1.1f;
    button._changeScaleDuration = 0.5f;
    return button;
}

// Builds the right-hand card and gives its DailyMissionButton the objects it works on. Unlike the
// other two cards, this one gets no click binding here.
void DailyCard(engine::RectTransform& strip) {
    auto& card = MakeCard(strip, "DailyMissionButton", "Daily", "", {kCardSpacing, 0}, palette::accent);
    CarouselButton(card);
    auto& daily = card.gameObject().AddComponent<UI::DailyMissionButton>();
    // The path relies on MakeCard naming the nested parts after the card, with "Face" and "Band"
    // added. Renaming the card means changing both strings too, because the results are used
    // without a check.
    auto& band = *card.transform()
                      .Find("DailyMissionButtonFace")
                      ->Find("DailyMissionButtonBand")
                      ->gameObject()
                      .GetComponent<engine::RectTransform>();
    auto& opened =
        MakeText(band, "DailyOpenCaption", "Play today's level!", anchor::center, {480, 110}, {}, 36);
    // The closed caption is three texts under one parent, so that the whole group can be switched
    // through a single object, just like the single text of the opened caption.
    auto& closed = engine::RectTransform::Create("DailyClosedCaption", &band);
    closed.Stretch();
    MakeText(closed, "DailyClosedLabel", "Opens in", anchor::left, {200, 50}, {115, 25}, 30);
    // Both left-hand lines are 50 high and sit 25 above and 25 below the middle, so they stack
    // without overlapping.
    auto& timeLeft = MakeText(closed, "DailyCoolDownText", "", anchor::left, {200, 50}, {115, -25}, 38);
    auto& reward = MakeText(closed, "DailyRewardText", "", anchor::right, {250, 100}, {-140, 0}, 30);
    // The parent is the card itself and not the band, so the anchor set below refers to the card's
    // top right corner.
    auto& mark =
        engine::RectTransform::Create("DailyAdMark", card.gameObject().GetComponent<engine::RectTransform>());
    mark.SetAnchor(anchor::topRight, {110, 110}, {-40, -40});
    auto& disc = mark.gameObject().AddComponent<engine::Image>();
    disc.sprite = DiscSprite();
    disc.color = {0.85f, 0.15f, 0.2f, 1};
    disc.raycastTarget = false;
    MakeText(mark, "DailyAdMarkLabel", "AD", anchor::center, {110, 110}, {}, 36);
    daily._openedText = &opened.gameObject();
    daily._closedText = &closed.gameObject();
    // Despite its name, _recordImage receives the whole AD mark, the disc together with its label.
    daily._recordImage = &mark.gameObject();
    daily._coolDownText = &timeLeft;
    daily._rewardText = &reward;
}

void MainScreen(engine::RectTransform& canvas, UI::MenuAnimationTransition& transition) {
    auto& screen = engine::RectTransform::Create("MainScreen", &canvas);
    screen.Stretch();
    MakeText(screen, "Title", "Pocket Sandbox", anchor::top, {1400, 180}, {0, -120}, 110);
    auto& logger = screen.gameObject().AddComponent<MainMenuEventLogger>();

    // The carousel: the viewport scrolls the strip while dragged, and the strip glides to the nearest
    // card once the player lets go.
    auto& viewport = MakePanel(screen, "Carousel", anchor::center, {1920, 560}, {0, -40}, {0, 0, 0, 0});
    auto& strip = engine::RectTransform::Create("CarouselStrip", &viewport);
    // The cards sit at x = -600, 0 and 600 on a strip 1800 wide. With the strip at its starting
    // position the Missions card is therefore in the middle, and Sandbox gets there when the strip
    // moves 600 to the right.
    strip.SetAnchor(anchor::center, {3 * kCardSpacing, 540});
    auto& sandbox = MakeCard(strip, "SandboxButton", "Sandbox", "Build, drive, blow up", {-kCardSpacing, 0},
                             {0.2f, 0.5f, 0.9f, 1});
    // A click has two bindings: one logs the choice and the other starts the transition to the
    // picker.
    sandbox.onClick.AddBinding(&logger, &MainMenuEventLogger::LogOpenSandBoxMenu);
    sandbox.onClick.AddBinding(&transition, &UI::MenuAnimationTransition::PlayAnim,
                               ShowState("SandboxMapPicker"));
    CarouselButton(sandbox);
    auto& missions = MakeCard(strip, "MissionsButton", "Missions", "Race, collect, survive", {0, 0},
                              {0.25f, 0.7f, 0.4f, 1});
    missions.onClick.AddBinding(&logger, &MainMenuEventLogger::LogOpenMissionMenu);
    missions.onClick.AddBinding(&transition, &UI::MenuAnimationTransition::PlayAnim,
                                ShowState("MissionList"));
    CarouselButton(missions);
    DailyCard(strip);

    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    scroll.content = &strip;
    // The strip (1800) is narrower than the viewport (1920), yet it has to move 600 either way to
    // bring an outer card to the middle, so it must not be held inside the viewport's edges.
    scroll.clamped = false;
    auto& carousel = viewport.gameObject().AddComponent<UI::MenuButtonsScroll>();
    carousel._contentRTF = &strip;
    carousel._snapSpeed = 15.0f;
    // The scroll rect and the carousel both work on the same strip. This pair of handlers tells
    // the carousel when a drag owns it, so each begin needs its matching end or the carousel would
    // go on believing that a drag is under way. The captured reference is to a component on the
    // same object as the scroll rect.
    scroll.onBeginDrag.Add(&carousel, "scrolling",
                           [&carousel](const engine::PointerEventData&) { carousel.SetIsScrolling(true); });
    scroll.onEndDrag.Add(&carousel, "scrolling",
                         [&carousel](const engine::PointerEventData&) { carousel.SetIsScrolling(false); });

    auto& settings =
        MakeButton(screen, "SettingsButton", "Settings", anchor::bottomRight, {300, 110}, {-200, 95});
    settings.onClick.AddBinding(&transition, &UI::MenuAnimationTransition::PlayAnim,
                                ShowState("SettingsPanel"));
    auto& clicker = MakeButton(screen, "ClickerMenuButton", "Cookie", anchor::bottomLeft, {300, 110},
                               {200, 95}, {0.75f, 0.5f, 0.25f, 1});
    clicker.onClick.AddBinding(&transition, &UI::MenuAnimationTransition::PlayAnim,
                               ShowState("ClickerPanel"));
}
} // namespace

void BuildMainMenuScene() {
    auto& cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().backgroundColor = {0.16f, 0.22f, 0.36f, 1};
    auto& sun = engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>().type = engine::LightType::Directional;

    auto& canvas = MakeCanvas("MainMenuCanvas");
    Background(canvas);
    // From here on the order matters: the transition must be on the canvas before any screen is
    // built, because MainScreen takes a reference to it and the Back buttons of the other screens
    // look it up while they are being built.
    ScreenTransitions(canvas.gameObject());
    auto& transition = *canvas.gameObject().GetComponent<UI::MenuAnimationTransition>();
    // BuildSandboxMapPicker looks this component up on the canvas and binds its map cards to it,
    // so it has to be added before that call.
    canvas.gameObject().AddComponent<UI::SandBoxMenu>()._changeLevelDelay = 0.25f;
    // This screen is left active, while the four built below hide themselves, so the carousel is
    // what shows even before the first clip has run.
    MainScreen(canvas, transition);
    menu::BuildSandboxMapPicker(canvas);
    menu::BuildMissionList(canvas);
    menu::BuildSettingsScreen(canvas);
    menu::BuildClickerScreen(canvas);
}

} // namespace content

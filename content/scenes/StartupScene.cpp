// Scene 0: the whole-run services and the start-up component.
#include "content/scenes/Scenes.h"
#include "content/templates/Catalogue.h"
#include "content/ui/RoulettePanel.h"
#include "content/ui/UiFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdsCanvas.h"
#include "game/analytics/GameAnalitycs.h"
#include "game/levels/InitSceneManager.h"
#include "game/levels/LevelSwitchManager.h"
#include "game/levels/LevelsData.h"

namespace content {

namespace {
using namespace content::ui;

// Sets up the ad mediation component and the canvas it shows things on. The panels come first,
// then AdsCanvas receives pointers to them, and only then does the mediation receive the canvas,
// so it is never handed one with its panels still unset.
void BuildAdServices() {
    auto& mediationObject = engine::GameObject::Create("AdMediation");
    auto& mediation = mediationObject.AddComponent<AdMediation>();

    // The ad canvas survives every load with the wrapper; the countdown shows above the game's UI.
    auto& root = MakeCanvas("AdsCanvas", 900);
    // Keeping the root keeps its children too, so the panel and text pointers stored below stay
    // valid after the splash scene is unloaded.
    engine::DontDestroyOnLoad(root.gameObject());
    auto& temporary = MakePanel(root, "TemporaryPanel", anchor::center, {1400, 820});
    // Above the right-hand controls, so it never covers the HUD's Car button at the right edge.
    auto& side = MakePanel(root, "TemporarySidePanel", {1, 0.5f}, {160, 160}, {-110, 260}, palette::accent);
    auto& timer = MakePanel(root, "AdTimerPanel", anchor::center, {520, 260});
    MakeText(timer, "AdTimerTitle", "Ad in", anchor::top, {500, 80}, {0, -60}, 44);
    // Starts empty; AdsCanvas gets this text through SetTimerText, while the title above it stays
    // fixed.
    auto& timerText = MakeText(timer, "AdTimerText", "", anchor::center, {500, 120}, {0, -30}, 96);
    auto& canvas = root.gameObject().AddComponent<AdsCanvas>();
    canvas.SetPanels(&temporary.gameObject(), &side.gameObject(), &timer.gameObject());
    canvas.SetTimerText(&timerText);
    mediation.SetCanvas(&canvas);
    BuildRoulette(temporary, side, canvas);
}
} // namespace

void BuildStartupScene() {
    engine::GameObject::Create("GameAnalitycs").AddComponent<GameAnalitycs>();
    BuildAdServices();
    engine::GameObject::Create("LevelSwitchManager").AddComponent<Management::LevelSwitchManager>();
    auto& levels = engine::GameObject::Create("LevelsData").AddComponent<Management::LevelsData>();
    // LevelsData holds only the address. That is sound because Levels() returns a function-local
    // static that lives for the whole run, but the templates must be registered before this first
    // call builds the lists.
    levels.levels = &Levels();
    // Created after LevelsData has its list, so whatever it does from its creation on can find the
    // levels.
    engine::GameObject::Create("InitSceneManager").AddComponent<Management::InitSceneManager>();

    auto& camera = engine::GameObject::Create("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = {0.08f, 0.1f, 0.16f, 1};
    auto& splash = MakeCanvas("SplashCanvas");
    // Measured about their centres, this box spans -40 to 160 in height and the loading line -120
    // to -40, so the two meet without overlapping.
    MakeText(splash, "Title", "Pocket Sandbox", anchor::center, {1400, 200}, {0, 60}, 110);
    MakeText(splash, "Loading", "Loading...", anchor::center, {800, 80}, {0, -80}, 40);
}

} // namespace content

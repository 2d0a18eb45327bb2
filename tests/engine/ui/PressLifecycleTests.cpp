/*
 * Drives presses through their whole life: several pointers at once, lost releases, and elements
 * or canvases that change between press and release. Down(), Move() and Up() only queue events
 * under a pointer id; Step() plays them back in order, so a test chooses whether a change falls
 * between two frames or inside one. Every button from MakeButton() adds its name to the shared
 * clicks list, which is what most tests compare. The last tests cover shortcut keys, which follow
 * the same rules about covered and disabled buttons, and the click sound.
 */
#include "UiFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <vector>

using engine::Button;
using engine::Canvas;
using engine::InputEvent;
using engine::Vector2;

// How presses end when their pointer, their element or the UI around them changes under them.
struct PressTest : UiFixture {
    Button& MakeButton(const std::string& name, Vector2 position, engine::RectTransform* parent = nullptr) {
        auto& button = Panel(name, position, {100, 100}, parent).gameObject().AddComponent<Button>();
        // The name is captured by value, as the listener runs long after the argument is gone. It
        // is added before any listener a test adds itself, so the click is on record even when a
        // later one hides the button.
        button.onClick.Add(this, name, [this, name] { clicks.push_back(name); });
        return button;
    }
    // The id ties a release to its press, so two fingers can be down at once without ending each
    // other's presses.
    void Down(int id, Vector2 at) { engine::Input::Push(InputEvent::PointerDown(id, at)); }
    void Move(int id, Vector2 at) { engine::Input::Push(InputEvent::PointerMove(id, at)); }
    void Up(int id, Vector2 at) { engine::Input::Push(InputEvent::PointerUp(id, at)); }
    std::vector<std::string> clicks;
};

TEST_F(PressTest, FingersAndTheMouseEachClickWhatTheyPressed) {
    MakeButton("A", {0, 0});
    MakeButton("B", {200, 0});
    MakeButton("C", {400, 0});
    Down(InputEvent::kMousePointer, {50, 50});
    Down(0, {250, 50});
    Down(1, {450, 50});
    Step();
    // Finger 1 pressed C, so letting go over A must neither click A nor end the mouse's own press
    // there.
    Up(1, {50, 50}); // released over A: no click for anyone
    Up(InputEvent::kMousePointer, {50, 50});
    Step();
    Up(0, {250, 50});
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(PressTest, APressWhoseReleaseWasLostEndsWithoutAClick) {
    auto& a = MakeButton("A", {0, 0});
    MakeButton("B", {200, 0});
    Down(0, {50, 50});
    Step();
    // The new press replaces the old one: A is let go without a click, and B gets a normal press
    // that its release completes.
    Down(0, {250, 50}); // a second press of the same finger: the first one's release never came
    Step();
    EXPECT_FALSE(a.pressed());
    Up(0, {250, 50});
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

TEST_F(PressTest, InputResetEndsThePressesInProgress) {
    auto& a = MakeButton("A", {0, 0});
    Down(0, {50, 50});
    Step();
    ASSERT_TRUE(a.pressed());
    // Forgets the pointers that are down. The button must drop its pressed state in the next
    // frame, although no release ever reaches it.
    engine::Input::Reset();
    Step();
    EXPECT_FALSE(a.pressed());
    Up(0, {50, 50}); // the forgotten finger lifts later
    Step();
    EXPECT_TRUE(clicks.empty());
    // A release with no press behind it must not leave a touch registered.
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(PressTest, AnElementHiddenOrDestroyedWhilePressedGetsNothingMore) {
    using Change = void (*)(engine::GameObject&);
    // A change made to the pressed button and, optionally, a second one a frame later; a null
    // means there is no second change.
    struct Case {
        const char* what;
        Change change, later; // one frame apart, both while the finger is down
    };
    Change hide = [](engine::GameObject& go) {
        go.SetActive(false);
    };
    Change show = [](engine::GameObject& go) {
        go.SetActive(true);
    };
    Change disable = [](engine::GameObject& go) {
        go.GetComponent<Button>()->SetEnabled(false);
    };
    Change enable = [](engine::GameObject& go) {
        go.GetComponent<Button>()->SetEnabled(true);
    };
    Change destroy = [](engine::GameObject& go) {
        engine::Destroy(go);
    };
    const std::vector<Case> cases{
        {"hidden", hide, nullptr},
        {"hidden and shown again", hide, show},
        {"button disabled and enabled again", disable, enable},
        {"destroyed", destroy, nullptr},
    };
    for (const auto& c : cases) {
        clicks.clear();
        // A Ref rather than a plain reference, because one case destroys the object; it then tests
        // false, and the check below is skipped.
        engine::Ref<engine::GameObject> button = &MakeButton(c.what, {0, 0}).gameObject();
        Down(0, {50, 50});
        Step();
        c.change(*button);
        // This frame lets the press end while the button is hidden or disabled. Bringing it back
        // afterwards must not revive the press.
        Step();
        if (c.later)
            c.later(*button);
        Move(0, {60, 60});
        // Still inside the 100x100 button, so a missing click is due to the change and not to
        // where the finger lifted.
        Up(0, {60, 60});
        Step();
        EXPECT_TRUE(clicks.empty()) << c.what;
        if (button) {
            EXPECT_FALSE(button->GetComponent<Button>()->pressed()) << c.what;
            engine::Destroy(*button);
        }
        // Finishes the destruction before the next case puts its button in the same place.
        Step();
    }
}

TEST_F(PressTest, AClickThatHidesItsPanelStopsTheOtherHandlersThere) {
    auto& panel = Box("Panel", {0, 0}, {400, 400});
    auto& button = MakeButton("Close", {0, 0}, &panel);
    // Button and trigger sit on the same object, so one click would normally reach both. The
    // button hides the panel first, and the trigger must then be left out.
    auto& trigger = button.gameObject().AddComponent<engine::EventTrigger>();
    int triggerClicks = 0;
    trigger.onPointerClick.Add(this, "trigger", [&triggerClicks] { ++triggerClicks; });
    button.onClick.Add(this, "hide", [&panel] { panel.gameObject().SetActive(false); });
    Down(0, {50, 50});
    Up(0, {50, 50});
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close"}));
    EXPECT_EQ(triggerClicks, 0);
}

TEST_F(PressTest, ACanvasOpenedByAClickTakesTheNextTapInTheSameFrame) {
    auto& open = MakeButton("Open", {0, 0});
    Canvas* opened = nullptr;
    // Captures opened by reference because the canvas does not exist until the click runs.
    open.onClick.Add(this, "open", [this, &opened] {
        opened = &Canvas::Create("Popup", 0); // same order as the first: the later one is on top
        auto& cover = Box("Cover", {0, 0}, {1920, 1080}, opened->rectTransform());
        cover.gameObject().AddComponent<engine::Image>();
        // Created after the cover, so it lies on top of it and can be clicked.
        MakeButton("Inside", {0, 0}, opened->rectTransform());
    });
    // All four events wait for the same frame. The second press has to be aimed only after the
    // first click has run, or it would hit Open again instead of the new canvas.
    Down(0, {50, 50});
    Up(0, {50, 50});
    Down(0, {50, 50});
    Up(0, {50, 50});
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Open", "Inside"}));

    // The order is read again for each tap, so changing the field is enough. This tap runs the
    // listener once more, which leaves opened pointing at a second popup.
    opened->sortingOrder = -1; // pushed below at run time: taps reach the first canvas again
    Down(0, {50, 50});
    Up(0, {50, 50});
    Step();
    EXPECT_EQ(clicks.back(), "Open");
}

TEST_F(PressTest, ADisabledCanvasOrInactiveParentHidesItsElements) {
    auto& group = Box("Group", {0, 0}, {400, 400});
    MakeButton("Deep", {0, 0}, &group);
    // Makes sure the button can be found at first, so the null results below mean hidden and not
    // missing. No Step() is needed between the changes: the lookups see them at once.
    ASSERT_NE(engine::UISystem::FindShown("Deep"), nullptr);

    group.gameObject().SetActive(false);
    EXPECT_EQ(engine::UISystem::FindShown("Deep"), nullptr);
    EXPECT_EQ(engine::UISystem::Raycast({50, 50}), nullptr);
    group.gameObject().SetActive(true);

    canvas.SetEnabled(false);
    EXPECT_EQ(engine::UISystem::FindShown("Deep"), nullptr);
    EXPECT_EQ(engine::UISystem::Raycast({50, 50}), nullptr);
    EXPECT_FALSE(engine::UISystem::TapNamed("Deep"));
}

TEST_F(PressTest, TwoFingersOnAScrollViewMoveItOnlyWithTheFirst) {
    auto& view = Panel("View", {0, 0}, {600, 200});
    auto& content = Box("Content", {0, 0}, {1800, 200}, &view);
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.content = &content;
    int begins = 0, ends = 0;
    scroll.onBeginDrag.Add(this, "begin", [&begins](const engine::PointerEventData&) { ++begins; });
    scroll.onEndDrag.Add(this, "end", [&ends](const engine::PointerEventData&) { ++ends; });

    Down(0, {500, 100});
    Move(0, {400, 100});
    Down(1, {100, 100});
    // If both fingers counted, this move of +200 would outweigh the first one's -100.
    Move(1, {300, 100}); // a second finger dragging the other way
    Step();
    EXPECT_EQ(content.anchoredPosition, (Vector2{-100, 0}));
    // Lifting the second finger must not end the drag that the first one holds; moving on from 400
    // to 300 takes the content to -200.
    Up(1, {300, 100});
    Move(0, {300, 100});
    Step();
    EXPECT_EQ(content.anchoredPosition, (Vector2{-200, 0}));
    EXPECT_TRUE(scroll.dragging());
    Up(0, {300, 100});
    Step();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(PressTest, ContentSmallerThanTheViewStaysAtItsStart) {
    auto& view = Panel("View", {0, 0}, {600, 200});
    // Here the view's width minus the content's is 600 - 300 = +300, not negative as for long
    // content, so the limit must not push the content to the right. Both directions are tried for
    // that reason.
    auto& content = Box("Content", {0, 0}, {300, 200}, &view);
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.content = &content;
    for (float dx : {-250.0f, 250.0f}) {
        ASSERT_TRUE(engine::UISystem::DragNamed("View", {dx, 0}));
        Step();
        EXPECT_EQ(content.anchoredPosition, (Vector2{0, 0})) << dx;
    }
}

TEST_F(PressTest, EscapeClicksTheTopmostUncoveredButtonBoundToIt) {
    auto& back = MakeButton("Back", {0, 0});
    back.shortcut = engine::KeyCode::Escape;
    auto& menu = Canvas::Create("Menu", 5);
    auto& sheet = Panel("Sheet", {0, 0}, {1920, 1080}, menu.rectTransform());
    auto& exit = MakeButton("Exit", {500, 500}, &sheet);
    exit.shortcut = engine::KeyCode::Escape;
    // Hiding the sheet uncovers Back, so the next Escape can reach it.
    exit.onClick.Add(this, "hide", [&] { sheet.gameObject().SetActive(false); });
    // Key down and up go in together, so each call is one complete key press.
    auto escape = [&] {
        engine::Input::Push(InputEvent::KeyDown(engine::KeyCode::Escape));
        engine::Input::Push(InputEvent::KeyUp(engine::KeyCode::Escape));
        Step();
    };
    escape();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Exit"})) << "the open menu closes; the back button waits";
    escape();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Exit", "Back"}));

    // Three presses that must click nothing: Back not interactable, Back covered by a panel, and a
    // key no button is bound to. The list is compared once, after all of them.
    back.interactable = false;
    escape();
    back.interactable = true;
    Panel("Cover", {0, 0}, {200, 200}); // a panel over the back button takes its taps, so its key too
    escape();
    engine::Input::Push(InputEvent::KeyDown(engine::KeyCode::Return));
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Exit", "Back"}));
}

TEST_F(PressTest, ATapOrAShortcutClicksWithASoundAndASilencedButtonStaysQuiet) {
    // Added before any click, so that the sound a button starts can be seen through IsPlaying().
    auto& audio = engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Mode::Null);
    auto& ok = MakeButton("Ok", {0, 0});
    ok.shortcut = engine::KeyCode::Return;
    const auto& click = *engine::AudioClip::Click();
    Down(0, {50, 50});
    Step();
    EXPECT_FALSE(audio.IsPlaying(click)) << "not on the press";
    Up(0, {50, 50});
    Step();
    EXPECT_TRUE(audio.IsPlaying(click));
    Step(4); // the click is over
    // Key down alone is enough for a shortcut to click; no release is sent here.
    engine::Input::Push(InputEvent::KeyDown(engine::KeyCode::Return));
    Step();
    EXPECT_TRUE(audio.IsPlaying(click));
    Step(4);
    // Without a sound the button still clicks, which is why the list ends with three entries.
    ok.clickSound = nullptr;
    Down(0, {50, 50});
    Step();
    Up(0, {50, 50});
    Step();
    EXPECT_FALSE(audio.IsPlaying(click));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok", "Ok"}));
}

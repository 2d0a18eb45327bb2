/*
 * Follows pointer input from the queue to the handler that ends up with it. Events pushed by
 * Tap(), or by UISystem's TapNamed() and DragNamed(), wait until Step() runs a frame; the topmost
 * element under the point is then found, and the event climbs from it to the nearest component
 * that handles it. The tests vary drawing order, canvas order, nesting and enabled state, then
 * check which listeners ran and in what order. The last ones cover the point where a press turns
 * into a drag, which costs the button its click.
 */
#include "UiFixture.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using engine::Button;
using engine::InputEvent;
using engine::RectTransform;
using engine::UISystem;
using engine::Vector2;

namespace {

// Records the pointer events it gets, in order.
struct Recorder : engine::Behaviour, engine::IPointerClickHandler, engine::IPointerDownHandler {
    // Must be set before the first event arrives, since both handlers use it without a check.
    // Several recorders can share one log, which shows the order across objects.
    std::vector<std::string>* log = nullptr;
    Vector2 lastPosition;
    void OnPointerDown(const engine::PointerEventData&) override { log->push_back(name() + " down"); }
    void OnPointerClick(const engine::PointerEventData& data) override {
        lastPosition = data.position;
        log->push_back(name() + " click");
    }
};

// A plain counter that is not a component, showing that a listener's owner can be any object. The
// events refer to it by address, so it has to outlive the last tap of its test.
struct Clicks {
    int count = 0;
    void OnClick() { ++count; }
};

// Receiver for bound calls, with one method for each kind of argument tried here: none, int,
// string and bool. The recorded text shows both the order and the value passed.
struct Target : engine::Behaviour {
    std::vector<std::string> calls;
    void Show() { calls.push_back("Show"); }
    void ShowCategory(int k) { calls.push_back("ShowCategory " + std::to_string(k)); }
    void PlayAnim(const std::string& state) { calls.push_back("PlayAnim " + state); }
    void SetIsScrolling(bool on) { calls.push_back(on ? "scrolling" : "stopped"); }
};

} // namespace

struct RoutingTest : UiFixture {
    Button& MakeButton(const std::string& name, Vector2 position, Vector2 size,
                       RectTransform* parent = nullptr) {
        return Panel(name, position, size, parent).gameObject().AddComponent<Button>();
    }
    // Press and release are queued together, so a single frame handles the whole tap.
    void Tap(Vector2 at) {
        engine::Input::Push(InputEvent::PointerDown(0, at));
        engine::Input::Push(InputEvent::PointerUp(0, at));
        Step();
    }
    std::vector<std::string> log;
};

TEST_F(RoutingTest, TheTopmostTargetGetsTheTap) {
    auto& under = Panel("Under", {0, 0}, {400, 400}).gameObject().AddComponent<Recorder>();
    auto& over = Panel("Over", {100, 100}, {100, 100}).gameObject().AddComponent<Recorder>();
    // A shared log proves that the covered panel gets neither the press nor the click of the first
    // tap.
    under.log = over.log = &log;

    Tap({150, 150});   // both contain it: the later sibling is drawn on top
    Tap({300, 300});   // only the lower one
    Tap({1000, 1000}); // nothing there
    EXPECT_EQ(log, (std::vector<std::string>{"Over down", "Over click", "Under down", "Under click"}));
    EXPECT_EQ(over.lastPosition, (Vector2{150, 150}));
}

TEST_F(RoutingTest, AHigherCanvasBlocksTheOnesBelowWhateverTheCreationOrder) {
    // The menu is created first on purpose: if creation order decided, the later HUD would be on
    // top and its button would get the tap.
    auto& menu = engine::Canvas::Create("Menu", 5);
    auto& hud = engine::Canvas::Create("Hud", 0);
    auto& blocker = Box("FullScreen", {0, 0}, {1920, 1080}, menu.rectTransform());
    // The image alone makes the box catch pointers. It has no handler, yet the tap does not fall
    // through to the canvas below.
    blocker.gameObject().AddComponent<engine::Image>();
    Clicks clicks;
    MakeButton("Jump", {100, 100}, {100, 100}, hud.rectTransform()).onClick.Add(&clicks, &Clicks::OnClick);

    Tap({150, 150});
    EXPECT_EQ(clicks.count, 0);
    blocker.gameObject().SetActive(false);
    Tap({150, 150});
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(RoutingTest, ATapOnAChildBubblesToTheNearestHandler) {
    Clicks clicks;
    // The button covers x 100 to 400 and y 100 to 200. The label fills it and the icon spans 110
    // to 130 both ways, so the two taps land at different depths.
    auto& button = MakeButton("Play", {100, 100}, {300, 100});
    button.onClick.Add(&clicks, &Clicks::OnClick);
    auto& label = RectTransform::Create("Label", button.GetComponent<RectTransform>());
    label.Stretch();
    label.gameObject().AddComponent<engine::Text>().text = "Play";
    auto& icon = Panel("Icon", {10, 10}, {20, 20}, &label);

    Tap({250, 150}); // on the label
    Tap({115, 115}); // on the icon inside the label
    EXPECT_EQ(clicks.count, 2);
    // The raycast names the element actually hit, not the button that handles the tap after
    // bubbling.
    EXPECT_EQ(UISystem::Raycast({115, 115}), &icon.gameObject());
}

TEST_F(RoutingTest, ADisabledOrNonInteractableButtonIgnoresTaps) {
    Clicks clicks, outer;
    // The buttons are nested, so the outer count tells whether the tap was stopped at the inner
    // one or passed on.
    auto& parent = MakeButton("Tile", {0, 0}, {500, 500});
    parent.onClick.Add(&outer, &Clicks::OnClick);
    auto& button = MakeButton("Action", {100, 100}, {100, 100}, parent.GetComponent<RectTransform>());
    button.onClick.Add(&clicks, &Clicks::OnClick);

    button.interactable = false; // still catches the tap, does nothing with it
    Tap({150, 150});
    EXPECT_EQ(clicks.count, 0);
    EXPECT_EQ(outer.count, 0);
    EXPECT_FALSE(button.pressed());

    button.interactable = true;
    button.SetEnabled(false); // a disabled component takes no part: the tap goes on up
    Tap({150, 150});
    EXPECT_EQ(clicks.count, 0);
    EXPECT_EQ(outer.count, 1);

    button.SetEnabled(true);
    Tap({150, 150});
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(RoutingTest, AClickNeedsTheReleaseOnTheSameHandler) {
    Clicks a, b;
    MakeButton("A", {0, 0}, {100, 100}).onClick.Add(&a, &Clicks::OnClick);
    MakeButton("B", {500, 0}, {100, 100}).onClick.Add(&b, &Clicks::OnClick);
    // The press goes to A and the release comes over B in a later frame, so neither button sees
    // both halves.
    engine::Input::Push(InputEvent::PointerDown(0, {50, 50}));
    Step();
    engine::Input::Push(InputEvent::PointerUp(0, {550, 50}));
    Step();
    EXPECT_EQ(a.count + b.count, 0);
}

TEST_F(RoutingTest, BindingsRunBeforeCodeListenersWithTheirArguments) {
    auto& target = canvas.gameObject().AddComponent<Target>();
    auto& button = MakeButton("Menu", {0, 0}, {100, 100});
    // Added first but expected last in the list below: bindings run ahead of code listeners
    // whatever the order they were added in.
    button.onClick.Add(&target, "code", [&target] { target.calls.push_back("listener"); });
    button.onClick.AddBinding(&target, &Target::Show);
    button.onClick.AddBinding(&target, &Target::ShowCategory, 3);
    button.onClick.AddBinding(&target, &Target::PlayAnim, std::string("Open"));
    button.onClick.AddBinding(&target, &Target::SetIsScrolling, true);
    ASSERT_EQ(button.onClick.bindings().size(), 4u);
    EXPECT_EQ(button.onClick.bindings()[1].kind, engine::BoundEvent::ArgKind::Int);

    // The tap is only queued by this call; the handlers run in Step().
    EXPECT_TRUE(UISystem::TapNamed("Menu"));
    Step();
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"Show", "ShowCategory 3", "PlayAnim Open", "scrolling", "listener"}));

    button.onClick.Remove(&target, "code");
    // The four bindings were not removed, so Count() covers code listeners alone.
    EXPECT_EQ(button.onClick.Count(), 0);
}

TEST_F(RoutingTest, ABindingToADestroyedObjectIsSkipped) {
    auto& other = RectTransform::Create("Other").gameObject();
    auto& target = other.AddComponent<Target>();
    Clicks clicks;
    auto& button = MakeButton("Menu", {0, 0}, {100, 100});
    button.onClick.AddBinding(&target, &Target::Show);
    button.onClick.Add(&clicks, &Clicks::OnClick);
    engine::Destroy(other);
    // Lets the destruction finish before the tap. The binding still points at the dead component,
    // and the listener after it must run all the same.
    Step();
    Tap({50, 50});
    EXPECT_EQ(clicks.count, 1);

    engine::LogCapture capture;
    // The cast gives the null pointer a type, which the call needs to match the method's class.
    button.onClick.AddBinding(static_cast<Target*>(nullptr), &Target::Show);
    EXPECT_TRUE(capture.Contains("UI binding without a target object ignored"));
    // The null binding was not stored, while the one to the destroyed object still counts.
    EXPECT_EQ(button.onClick.bindings().size(), 1u);
}

TEST_F(RoutingTest, TapNamedFindsOnlyShownObjects) {
    Clicks clicks;
    auto& button = MakeButton("OpenBlocksMenu", {1800, 1000}, {100, 60});
    button.onClick.Add(&clicks, &Clicks::OnClick);
    EXPECT_FALSE(UISystem::TapNamed("NoSuchButton"));
    button.gameObject().SetActive(false);
    EXPECT_FALSE(UISystem::TapNamed("OpenBlocksMenu"));
    EXPECT_EQ(UISystem::FindShown("OpenBlocksMenu"), nullptr);

    button.gameObject().SetActive(true);
    // Half the reference size scales by 0.5: the button's centre (1800 + 50, 1000 + 30) becomes
    // (925, 515) on screen.
    engine::Input::screenSize = {960, 540}; // taps land on the scaled screen position
    ASSERT_TRUE(UISystem::TapNamed("OpenBlocksMenu"));
    EXPECT_EQ(*UISystem::ScreenCenter("OpenBlocksMenu"), (Vector2{925, 515}));
    Step();
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(RoutingTest, DraggingAScrollViewMovesItsContentAndCancelsTheTileClick) {
    auto& view = Panel("Scroll", {0, 0}, {600, 200});
    view.gameObject().AddComponent<engine::RectMask2D>();
    auto& content = Box("Content", {0, 0}, {1800, 200}, &view);
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    // The content is 1800 wide in a 600 wide view, so its position can run from 0 to 600 - 1800 =
    // -1200.
    scroll.content = &content;
    auto& trigger = view.gameObject().AddComponent<engine::EventTrigger>();
    auto& target = view.gameObject().AddComponent<Target>();
    trigger.onBeginDrag.AddBinding(&target, &Target::SetIsScrolling, true);
    trigger.onEndDrag.AddBinding(&target, &Target::SetIsScrolling, false);
    int ends = 0;
    scroll.onEndDrag.Add(&target, "ends", [&ends](const engine::PointerEventData&) { ++ends; });
    Clicks clicks;
    MakeButton("Tile", {0, 0}, {200, 200}, &content).onClick.Add(&clicks, &Clicks::OnClick);

    // The drag starts on the tile, which has no drag handler, so it climbs to the view. The scroll
    // rect and the event trigger there both hear it, and the tile loses its click.
    ASSERT_TRUE(UISystem::DragNamed("Tile", {-400, 0}, 4));
    Step();
    EXPECT_EQ(content.anchoredPosition, (Vector2{-400, 0}));
    EXPECT_EQ(clicks.count, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"scrolling", "stopped"}));

    // From -400 the drag asks for -5400 and stops at -1200; the 300 upwards is dropped.
    UISystem::DragNamed("Scroll", {-5000, 300}, 2); // clamped at the end, and never vertical
    Step();
    EXPECT_EQ(content.anchoredPosition, (Vector2{-1200, 0}));

    // Tiles scrolled out of the viewport take no taps.
    Tap({100, 100});
    // The tile now spans -1200 to -1000, so the tap at x = 100 misses it.
    EXPECT_EQ(clicks.count, 0);
    EXPECT_EQ(UISystem::Raycast({700, 100}), nullptr);
}

TEST_F(RoutingTest, ASmallWobbleStillClicks) {
    Clicks clicks;
    MakeButton("Shoot", {0, 0}, {200, 200}).onClick.Add(&clicks, &Clicks::OnClick);
    // The movement is 5 pixels long (4 and 3 at right angles), and the release is still over the
    // button.
    UISystem::DragNamed("Shoot", {4, 3}, 2); // under the drag threshold
    Step();
    EXPECT_EQ(clicks.count, 1);
}

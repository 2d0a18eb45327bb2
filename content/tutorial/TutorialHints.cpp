#include "content/tutorial/TutorialHints.h"

#include "content/tutorial/HintFrame.h"
#include "content/ui/UiFactory.h"

namespace content::tutorial {

namespace {
using engine::RectTransform;
using engine::Vector2;
using namespace content::ui;

constexpr int kHintCanvasOrder = 40; // above the item menus (30), below the ad canvas
constexpr float kBar = 10;           // frame thickness, canvas pixels
// Opaque: a later lesson's hint in the same place covers an earlier one still up.
const engine::Color hintStrip{0.05f, 0.07f, 0.14f, 1};
// Apart from every control's colour (the tiles' own borders are orange).
const engine::Color hintFrame{0.55f, 1, 0.2f, 1};

void NoTaps(RectTransform& rect) {
    if (auto* image = rect.gameObject().GetComponent<engine::Image>())
        image->raycastTarget = false; // hints never take a tap from the control under them
}

// One bar along an edge of the frame: anchored to that edge, kBar thick, just outside it.
void Bar(RectTransform& frame, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 offset) {
    auto& bar = MakePanel(frame, "Bar", {}, {}, {}, hintFrame);
    bar.anchorMin = anchorMin;
    bar.anchorMax = anchorMax;
    bar.sizeDelta = size;
    bar.anchoredPosition = offset;
    NoTaps(bar);
}

void Frame(RectTransform& hint, const std::string& target) {
    auto& frame = RectTransform::Create("Frame", &hint);
    Bar(frame, {0, 1}, {1, 1}, {2 * kBar, kBar}, {0, kBar / 2});
    Bar(frame, {0, 0}, {1, 0}, {2 * kBar, kBar}, {0, -kBar / 2});
    Bar(frame, {0, 0}, {0, 1}, {kBar, 0}, {-kBar / 2, 0});
    Bar(frame, {1, 0}, {1, 1}, {kBar, 0}, {kBar / 2, 0});
    auto& follow = hint.gameObject().AddComponent<HintFrame>();
    follow.targetName = target;
    follow.bar = kBar;
    follow.frame = &frame;
}
} // namespace

RectTransform& MakeHintCanvas() {
    return MakeCanvas("TutorialCanvas", kHintCanvasOrder);
}

engine::GameObject& MakeHint(RectTransform& canvas, const std::string& name, const Hint& hint) {
    auto& root = RectTransform::Create(name, &canvas);
    root.Stretch();
    const bool inMenu = hint.place == HintPlace::Menu;
    // The menus' header is 150 high; the world strip sits below the top row of buttons (to 130 down).
    const Vector2 size = inMenu ? Vector2{700, 124} : Vector2{1100, 124};
    const Vector2 position = inMenu ? Vector2{0, -75} : Vector2{0, -240};
    auto& strip = MakePanel(root, name + "Strip", anchor::top, size, position, hintStrip);
    NoTaps(strip);
    MakeText(strip, name + "Text", hint.text, anchor::center, size - Vector2{40, 10}, {}, inMenu ? 40 : 44);
    if (!hint.target.empty())
        Frame(root, hint.target);
    root.gameObject().SetActive(false);
    return root.gameObject();
}

} // namespace content::tutorial

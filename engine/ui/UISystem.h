#pragma once
// Lays out the UI and routes pointer input to it. Each frame (after the frame update) it lays out every
// canvas top-down, then takes the pointer events of engine/input in order: a press goes to the topmost
// raycast target under the pointer (higher canvas sort order first, then later in the hierarchy), and each
// kind of event to the nearest enabled handler from that object up through its parents. Moving a pressed
// pointer past dragThreshold starts a drag, which cancels the click unless the drag handler is the one
// that was pressed. A press stops reaching an element that is seen hidden or disabled at a frame, and a
// press whose release can no longer come (a second press of the same pointer, Input::Reset) ends without
// a click. The static helpers serve tests and the automation script.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"

#include <map>
#include <optional>
#include <string_view>

namespace engine {

class Button;
class GameObject;

class UISystem : public EngineSystem {
public:
    float dragThreshold = 10.0f; // screen pixels

    // Key shortcuts click their buttons before the frame update, so scene code that reads the same key
    // sees what the click changed (a menu its close button already hid).
    void BeforeUpdate() override;
    void AfterUpdate() override;
    // Positions are final before the new scene's Start reactions run.
    void SceneLoaded(Scene&) override;

    // Lays out every enabled canvas: layout groups place their children, rectangles settle.
    static void UpdateLayout();
    // The same for the canvases of one render mode only.
    static void UpdateLayout(Canvas::RenderMode mode);
    // The topmost raycast target under a screen point, or none.
    static GameObject* Raycast(Vector2 screenPosition);
    // An active UI object (under an enabled canvas) with this name, topmost canvas first.
    static GameObject* FindShown(std::string_view name);
    // Its centre in screen pixels; none when not shown, or on a world-space canvas (no input there).
    static std::optional<Vector2> ScreenCenter(std::string_view name);
    // Queues a press and release at the centre of the named object; false when none is shown. The events
    // go through the normal routing at the next frame, so whatever is on top there gets them.
    static bool TapNamed(std::string_view name);
    // Queues a press at the centre, `steps` moves adding up to `delta` pixels, and a release.
    static bool DragNamed(std::string_view name, Vector2 delta, int steps = 8);
    // The button a key press clicks now: shown, interactable, reached by a tap at its centre, topmost.
    static Button* ShortcutFor(KeyCode key);

    // Routes one pointer event at once (the frame loop does this for every event of the frame).
    void Route(const InputEvent& event);

private:
    struct Press {
        Ref<GameObject> down, click, drag;
        Vector2 pressPosition, last;
        bool dragging = false;
        bool eligibleForClick = true;
    };
    void Down(int id, Vector2 position);
    void Move(int id, Vector2 position);
    // Without `click` the press just ends: its element is released and a drag ends, no click.
    void Up(int id, Vector2 position, bool click = true);

    std::map<int, Press> _presses;
    long _lastInputFrame = -1;
};

} // namespace engine

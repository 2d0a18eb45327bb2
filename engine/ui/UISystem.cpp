/*
 * Lays out the canvases, finds the object under a screen point and turns input into handler calls.
 * BeforeUpdate turns shortcut keys into button clicks. AfterUpdate runs once per input frame: it
 * lays out, then routes pointer events to Down, Move and Up, which share one Press per pointer id
 * in _presses. Layout and hit testing both walk down from the root canvases and hand each child
 * its parent's Space, so rectangles are not recomputed from the root at every level. A press picks
 * its targets when it goes down and keeps them until release, unless they are dropped on the way.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

using Space = RectTransform::Space;

// Unlike a plain GetComponent, this passes over a disabled component to reach an enabled one
// behind it.
template <class C> C* Enabled(GameObject& go) {
    for (auto* c : go.GetComponents<C>())
        if (c->isActiveAndEnabled())
            return c;
    return nullptr;
}

// Works from parent to child: the group places the children before they are visited, so each one
// is resolved from its new place. A child that is inactive or has no RectTransform is skipped
// together with everything below it.
void LayoutBelow(GameObject& go, const Space& space) {
    if (auto* group = Enabled<LayoutGroup>(go))
        group->Apply();
    for (Transform* t : go.transform().children()) {
        GameObject& child = t->gameObject();
        auto* rt = child.activeSelf() ? child.GetComponent<RectTransform>() : nullptr;
        if (!rt)
            continue;
        if (auto* fitter = Enabled<ContentSizeFitter>(child))
            fitter->Apply();
        // Must come before ComputeIn, which reads the anchoredPosition that Sync may change.
        rt->Sync(space);
        LayoutBelow(child, rt->ComputeIn(space));
    }
}

// Tests children before the object's own graphics, and later siblings before earlier ones, so the
// element drawn on top wins. Without a mask, a child reaching outside its parent can still be hit
// there.
GameObject* HitBelow(GameObject& go, const Space& space, Vector2 point) {
    Rect rect = space.WorldRect();
    if (Enabled<RectMask2D>(go) && !rect.Contains(point))
        return nullptr;
    const auto& children = go.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& child = (*it)->gameObject();
        auto* rt = child.activeSelf() ? child.GetComponent<RectTransform>() : nullptr;
        if (!rt)
            continue;
        if (GameObject* hit = HitBelow(child, rt->ComputeIn(space), point))
            return hit;
    }
    for (auto* g : go.GetComponents<Graphic>())
        if (g->raycastTarget && g->isActiveAndEnabled() && rect.Contains(point))
            return &go;
    return nullptr;
}

// Returns the first match in hierarchy order, a parent before its children. Objects without a
// RectTransform cannot match, but the search continues below them.
GameObject* FindBelow(GameObject& go, std::string_view name) {
    if (!go.activeInHierarchy())
        return nullptr;
    if (go.name() == name && go.GetComponent<RectTransform>())
        return &go;
    for (Transform* t : go.transform().children())
        if (GameObject* found = FindBelow(t->gameObject(), name))
            return found;
    return nullptr;
}

// Enabled components of exactly this object that implement I.
template <class I> std::vector<I*> HandlersOn(GameObject* go) {
    std::vector<I*> found;
    if (!go)
        return found;
    // The cast goes sideways from Component to an interface that is not derived from it, which
    // only dynamic_cast can do.
    for (const auto& c : go->components())
        if (auto* handler = dynamic_cast<I*>(c.get()); handler && c->isActiveAndEnabled())
            found.push_back(handler);
    return found;
}

// The nearest object, from `from` up through its parents, with an enabled handler of I.
template <class I> GameObject* HandlerObject(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<I>(&t->gameObject()).empty())
            return &t->gameObject();
    return nullptr;
}

// Each handler is checked again just before its call: an earlier one may have hidden or disabled it.
template <class I, class F> void Execute(const Ref<GameObject>& target, F call) {
    GameObject* go = target.get();
    if (!go)
        return;
    // Collected before any call, so a handler that adds a component does not disturb the loop over
    // the component list.
    std::vector<Component*> candidates;
    for (const auto& c : go->components())
        if (dynamic_cast<I*>(c.get()))
            candidates.push_back(c.get());
    for (Component* c : candidates)
        if (c->isActiveAndEnabled())
            call(*dynamic_cast<I*>(c));
}

// A press stops reaching an element once the element is seen hidden or without that handler.
template <class I> void DropIfGone(Ref<GameObject>& role) {
    if (role && HandlersOn<I>(role.get()).empty())
        role.Reset();
}

// Shown, interactable buttons with a shortcut that `accept` takes, at and below `go`, in hierarchy order.
template <class F> void CollectShortcuts(GameObject& go, const F& accept, std::vector<Button*>& out) {
    if (!go.activeInHierarchy())
        return;
    if (auto* button = go.GetComponent<Button>(); button && button->shortcut != KeyCode::None &&
                                                  accept(button->shortcut) && button->IsInteractable() &&
                                                  go.GetComponent<RectTransform>())
        out.push_back(button);
    // Parents are added before their children and earlier siblings before later ones; ShortcutFor
    // reads the list backwards to try the topmost button first.
    for (Transform* t : go.transform().children())
        CollectShortcuts(t->gameObject(), accept, out);
}

// A null `go` gives false, so a raycast that hits nothing never counts as a hit on the button.
bool IsAtOrBelow(GameObject* go, const GameObject& ancestor) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &ancestor)
            return true;
    return false;
}

} // namespace

void UISystem::UpdateLayout() {
    UpdateLayout(Canvas::RenderMode::ScreenSpaceOverlay);
    UpdateLayout(Canvas::RenderMode::WorldSpace);
}

// Only descendants are synced, never the root canvas itself, so a world-space canvas keeps the
// local position that places it in the world.
void UISystem::UpdateLayout(Canvas::RenderMode mode) {
    for (Canvas* canvas : Canvas::RootsInDrawOrder())
        if (auto* rt = canvas->rectTransform(); rt && canvas->renderMode == mode)
            LayoutBelow(canvas->gameObject(), rt->RootSpace());
}

GameObject* UISystem::Raycast(Vector2 screenPosition) {
    auto roots = Canvas::RootsInDrawOrder();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas* canvas = *it;
        auto* rt = canvas->rectTransform();
        if (!rt || canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay)
            continue;
        // Screen pixels become canvas pixels: at a scale factor of 0.5, the point 480,270 is
        // tested as 960,540.
        Vector2 point = screenPosition / canvas->scaleFactor();
        if (GameObject* hit = HitBelow(canvas->gameObject(), rt->RootSpace(), point))
            return hit;
    }
    return nullptr;
}

GameObject* UISystem::FindShown(std::string_view name) {
    auto roots = Canvas::RootsInDrawOrder();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (GameObject* found = FindBelow((*it)->gameObject(), name))
            return found;
    return nullptr;
}

std::optional<Vector2> UISystem::ScreenCenter(std::string_view name) {
    // Lays out first, so that the centre reflects changes made since the last layout.
    UpdateLayout();
    GameObject* go = FindShown(name);
    // The RectTransform is not null here, because FindBelow returns only objects that have one.
    Canvas* canvas = go ? go->GetComponent<RectTransform>()->rootCanvas() : nullptr;
    if (!canvas || canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay)
        return std::nullopt; // world-space canvases take no pointer input
    return go->GetComponent<RectTransform>()->screenRect().center();
}

// True means that the tap was queued, not that the element received it. Routing does its own
// raycast later, so an element covering the centre gets the tap instead.
bool UISystem::TapNamed(std::string_view name) {
    auto at = ScreenCenter(name);
    if (!at)
        return false;
    Input::Push(InputEvent::PointerDown(InputEvent::kMousePointer, *at));
    Input::Push(InputEvent::PointerUp(InputEvent::kMousePointer, *at));
    return true;
}

bool UISystem::DragNamed(std::string_view name, Vector2 delta, int steps) {
    auto at = ScreenCenter(name);
    if (!at)
        return false;
    steps = std::max(1, steps);
    Input::Push(InputEvent::PointerDown(InputEvent::kMousePointer, *at));
    // A delta of 100 in 4 steps moves to 25, 50, 75 and 100. The last move ends where the release
    // happens, so Up has no movement left to deliver.
    for (int i = 1; i <= steps; ++i)
        Input::Push(
            InputEvent::PointerMove(InputEvent::kMousePointer, *at + delta * (float(i) / float(steps))));
    Input::Push(InputEvent::PointerUp(InputEvent::kMousePointer, *at + delta));
    return true;
}

void UISystem::SceneLoaded(Scene&) {
    UpdateLayout();
}

Button* UISystem::ShortcutFor(KeyCode key) {
    if (key == KeyCode::None)
        return nullptr;
    UpdateLayout();
    auto roots = Canvas::RootsInDrawOrder();
    std::vector<Button*> found;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if ((*it)->renderMode != Canvas::RenderMode::ScreenSpaceOverlay)
            continue;
        found.clear();
        CollectShortcuts((*it)->gameObject(), [key](KeyCode k) { return k == key; }, found);
        for (auto b = found.rbegin(); b != found.rend(); ++b) { // later in the hierarchy is drawn on top
            Vector2 centre = (*b)->GetComponent<RectTransform>()->screenRect().center();
            // The ray may hit the button or something inside it, such as its label. If another
            // element covers the centre, the button is passed over and the next candidate is
            // tried.
            if (IsAtOrBelow(Raycast(centre), (*b)->gameObject()))
                return *b;
        }
    }
    return nullptr;
}

// Collects the distinct shortcut keys that went down, then finds the button for each one. Buttons
// on world-space canvases can add a key here, but ShortcutFor never returns them.
void UISystem::BeforeUpdate() {
    if (!Input::anyKeyDown())
        return;
    std::vector<Button*> down;
    for (Canvas* canvas : Canvas::RootsInDrawOrder())
        CollectShortcuts(
            canvas->gameObject(), [](KeyCode k) { return Input::GetKeyDown(k); }, down);
    std::vector<KeyCode> keys;
    for (Button* button : down)
        if (std::find(keys.begin(), keys.end(), button->shortcut) == keys.end())
            keys.push_back(button->shortcut);
    // The button is looked up just before its click, because the previous key's click may have
    // hidden, covered or revealed buttons.
    for (KeyCode key : keys) // each key clicks one button
        if (Button* button = ShortcutFor(key))
            button->Click();
}

void UISystem::AfterUpdate() {
    // A second call within the same input frame must do nothing, or the same events would be
    // routed twice.
    if (Input::frameIndex() == _lastInputFrame)
        return;
    _lastInputFrame = Input::frameIndex();
    UpdateLayout();
    // Runs after layout and before routing, so this frame's events no longer reach targets that
    // have been hidden or disabled.
    for (auto& [id, press] : _presses) {
        DropIfGone<IPointerDownHandler>(press.down);
        DropIfGone<IPointerClickHandler>(press.click);
        DropIfGone<IDragHandler>(press.drag);
    }
    auto events = Input::frameEvents(); // handlers may push new input; that waits for the next frame
    for (const auto& e : events)
        Route(e);
    // A press whose pointer input no longer holds (Input::Reset) would never see its release.
    std::vector<int> lost;
    // The ids are gathered first because Up erases from _presses, which must not happen while
    // looping over it. Presses released normally were already removed by the routing above.
    for (const auto& [id, press] : _presses)
        if (const PointerState* p = Input::GetPointer(id); !p || !p->pressed)
            lost.push_back(id);
    for (int id : lost)
        Up(id, _presses[id].last, false);
}

void UISystem::Route(const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::PointerDown:
        // Only mouse button 0 starts or ends a press; for fingers the button is not looked at.
        if (e.pointerId == InputEvent::kMousePointer && e.button != 0)
            return;
        Down(e.pointerId, e.position);
        break;
    case InputEvent::Type::PointerMove:
        Move(e.pointerId, e.position);
        break;
    case InputEvent::Type::PointerUp:
        if (e.pointerId == InputEvent::kMousePointer && e.button != 0)
            return;
        Up(e.pointerId, e.position);
        break;
    default:
        break;
    }
}

void UISystem::Down(int id, Vector2 position) {
    if (_presses.count(id))
        Up(id, _presses[id].last, false); // a lost release: end the old press, without a click
    GameObject* hit = Raycast(position);
    Press press;
    // Each role is searched separately from the hit object, so they can land on different objects:
    // for a button inside a scroll view, down and click go to the button and drag goes to the
    // ScrollRect.
    press.down = HandlerObject<IPointerDownHandler>(hit);
    press.click = HandlerObject<IPointerClickHandler>(hit);
    press.drag = HandlerObject<IDragHandler>(hit);
    press.pressPosition = press.last = position;
    _presses[id] = press;
    PointerEventData data{id, position, {}, position, false, hit};
    Execute<IPointerDownHandler>(press.down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void UISystem::Move(int id, Vector2 position) {
    auto it = _presses.find(id);
    if (it == _presses.end())
        return;
    Press& press = it->second;
    Vector2 delta = position - press.last;
    press.last = position;
    // The hit stays null until a drag is under way, which saves a raycast for every other move.
    PointerEventData data{id, position, delta, press.pressPosition, press.dragging, nullptr};
    if (!press.dragging && press.drag) {
        auto handlers = HandlersOn<IDragHandler>(press.drag.get());
        // The first enabled drag handler on the object decides the threshold for all of them.
        float threshold = !handlers.empty() && !handlers.front()->useDragThreshold() ? 0.0f : dragThreshold;
        // Measured from where the pointer went down, not per event, so slow movement adds up: from
        // 100,100 to 103,104 is 5 pixels. The test for more than 0 keeps a zero threshold from
        // starting a drag without movement.
        float moved = (position - press.pressPosition).magnitude();
        if (moved > 0 && moved >= threshold) {
            press.dragging = data.dragging = true;
            data.hit = Raycast(position);
            // When the same object takes both press and drag, as a slider does, it stays pressed
            // and remains eligible for a click.
            if (!(press.down == press.drag)) {
                // Someone else takes the drag: the pressed element is released and gets no click.
                Execute<IPointerUpHandler>(press.down, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                press.down.Reset();
                press.eligibleForClick = false;
            }
            Execute<IBeginDragHandler>(press.drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        }
    }
    // Also runs for the move that started the drag, so OnBeginDrag is followed at once by an
    // OnDrag with the same data.
    if (press.dragging) {
        if (!data.hit)
            data.hit = Raycast(position);
        Execute<IDragHandler>(press.drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void UISystem::Up(int id, Vector2 position, bool click) {
    auto it = _presses.find(id);
    if (it == _presses.end())
        return;
    // A release at a new position counts as a move first, so the drag gets its final position even
    // if no move event came before.
    if (position != it->second.last)
        Move(id, position);
    // Copied and erased before the handlers run, so they find this pointer's press already gone
    // and the data used below stays valid.
    Press press = it->second;
    _presses.erase(id);
    GameObject* hit = Raycast(position);
    PointerEventData data{id, position, {}, press.pressPosition, press.dragging, hit};
    Execute<IPointerUpHandler>(press.down, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to resolve to the same click object as the press. The check on
    // press.click matters because two null objects would compare equal.
    if (click && press.eligibleForClick && press.click &&
        HandlerObject<IPointerClickHandler>(hit) == press.click.get())
        Execute<IPointerClickHandler>(press.click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // Comes last, so a drag handler hears of the end after the release and any click.
    if (press.dragging)
        Execute<IEndDragHandler>(press.drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

} // namespace engine

/*
 * Resolves an element's rectangle from its anchors and its chain of parents, and converts it to
 * canvas, screen or world coordinates. Compute climbs to the first element without a RectTransform
 * parent, takes RootSpace there and applies ComputeIn once per level on the way back. Nothing is
 * cached, so every size or rect query repeats that climb. Sync ties the result to the Transform's
 * local position, in both directions.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

} // namespace

// With origin 100, scale -1, width 40 and pivot 0 on the x axis, min is 100 and max is 60; sorting
// them gives x 60 and width 40.
Rect RectTransform::Space::WorldRect() const {
    Vector2 s = Mul(scale, size);
    Vector2 min = origin - Mul(Mul(pivot, size), scale);
    // A negative scale mirrors the rectangle; keep width and height positive.
    Vector2 max = min + s;
    return Rect::MinMax({std::min(min.x, max.x), std::min(min.y, max.y)},
                        {std::max(min.x, max.x), std::max(min.y, max.y)});
}

RectTransform& RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject& go = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    return go.AddComponent<RectTransform>();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::SetAnchor(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

// Looks at the direct parent only: a plain Transform in between ends the chain, and the element is
// then resolved through RootSpace.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>())
            found = c;
    return found;
}

Rect RectTransform::screenRect() const {
    Rect r = rect();
    Canvas* canvas = rootCanvas();
    if (!canvas || canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay)
        return r;
    float s = canvas->scaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    Canvas* canvas = rootCanvas();
    bool world = canvas && canvas->renderMode == Canvas::RenderMode::WorldSpace;
    Rect r = world ? rect() : screenRect();
    std::array<Vector3, 4> corners{Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0},
                                   Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.y, 0}};
    if (world)
        for (Vector3& c : corners)
            c = canvas->transform().TransformPoint(c);
    return corners;
}

RectTransform::Space RectTransform::RootSpace() const {
    Space space;
    space.pivot = pivot;
    auto* canvas = gameObject().GetComponent<Canvas>();
    if (canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) {
        // A screen canvas covers the whole screen whatever its own numbers say.
        space.size = canvas->canvasSize();
        // Puts the lower left corner at 0,0: a 1920 wide canvas with pivot 0.5 gets origin 960,
        // and 960 - 0.5 * 1920 is 0. screenRect relies on this, as it only multiplies by the
        // canvas scale.
        space.origin = Mul(space.size, pivot);
        return space;
    }
    space.size = sizeDelta;
    if (canvas)
        return space; // world space: canvas units about the pivot; the Transform maps them to the world
    Vector3 s = transform().localScale();
    space.scale = {s.x, s.y};
    space.origin = anchoredPosition;
    return space;
}

// The element's own pivot picks the point between its anchors. In a parent 200 wide with pivot
// 0.5, anchors 0 and 1, pivot 0.5 and anchoredPosition 10 give -100 + 200 * 0.5 + 10 = 10.
Vector2 RectTransform::PivotInParent(const Space& parent) const {
    Vector2 parentMin = -Mul(parent.pivot, parent.size);
    Vector2 aMin = parentMin + Mul(anchorMin, parent.size);
    Vector2 aMax = parentMin + Mul(anchorMax, parent.size);
    return aMin + Mul(aMax - aMin, pivot) + anchoredPosition;
}

RectTransform::Space RectTransform::ComputeIn(const Space& parent) const {
    Space space;
    space.pivot = pivot;
    // Anchors 0.25 to 0.75 in a parent 400 wide with a sizeDelta of 20 give 220.
    space.size = Mul(anchorMax - anchorMin, parent.size) + sizeDelta;
    Vector3 s = transform().localScale();
    space.scale = Mul(parent.scale, {s.x, s.y});
    // Uses the parent's scale, not this element's, because an element's own scale works about its
    // pivot and must not move it.
    space.origin = parent.origin + Mul(parent.scale, PivotInParent(parent));
    return space;
}

RectTransform::Space RectTransform::Compute() const {
    RectTransform* parent = parentRect();
    return parent ? ComputeIn(parent->Compute()) : RootSpace();
}

void RectTransform::Sync(const Space& parent) {
    Transform& t = transform();
    Vector3 local = t.localPosition();
    Vector2 moved = Vector2{local.x, local.y} - _writtenLocal;
    // A NaN on either side is no move to adopt; the write below then repairs the local position.
    if (std::isfinite(moved.x) && std::isfinite(moved.y) && (moved.x != 0 || moved.y != 0))
        anchoredPosition += moved;
    // Computed after the adoption above, since it reads anchoredPosition.
    Vector2 place = PivotInParent(parent);
    if (place.x != local.x || place.y != local.y)
        t.SetLocalPosition({place.x, place.y, local.z});
    // Remembered so that a shift caused by the parent's layout is not taken for an outside move in
    // the next Sync.
    _writtenLocal = place;
}

} // namespace engine

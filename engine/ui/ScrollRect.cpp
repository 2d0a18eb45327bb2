#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

float ScrollRect::ScreenScale() const {
    auto* rt = GetComponent<RectTransform>();
    Rect canvasRect = rt ? rt->rect() : Rect{};
    Rect screen = rt ? rt->screenRect() : Rect{};
    return canvasRect.width > 0 ? screen.width / canvasRect.width : 1.0f;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!content || _dragging)
        return; // one pointer scrolls at a time; a second finger would make the content jump
    _dragging = true;
    _pointerId = data.pointerId;
    _startContent = content->anchoredPosition;
    _startPointer = data.pressPosition; // the content follows the finger from where it went down
    onBeginDrag.Raise(data);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!_dragging || data.pointerId != _pointerId || !content)
        return;
    // Pointer pixels become canvas pixels of the content's parent space.
    Vector2 moved = (data.position - _startPointer) / ScreenScale();
    Transform* parent = content->transform().parent();
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    Vector2 target = _startContent;
    if (horizontal && parentScale.x != 0)
        target.x += moved.x / parentScale.x;
    if (vertical && parentScale.y != 0)
        target.y += moved.y / parentScale.y;
    content->anchoredPosition = clamped ? Clamp(target) : target;
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    if (!_dragging || data.pointerId != _pointerId)
        return;
    _dragging = false;
    onEndDrag.Raise(data);
}

namespace {

// How far the content's span [cMin, cMax] must move to cover the view's span (or sit at its start edge
// when it is the smaller one); `startAtMax` pins to the upper edge (vertical lists start at the top).
float Cover(float cMin, float cMax, float vMin, float vMax, bool startAtMax) {
    if (cMax - cMin <= vMax - vMin)
        return startAtMax ? vMax - cMax : vMin - cMin;
    if (cMin > vMin)
        return vMin - cMin;
    if (cMax < vMax)
        return vMax - cMax;
    return 0;
}

} // namespace

Vector2 ScrollRect::Clamp(Vector2 position) const {
    RectTransform* view = viewport ? viewport.get() : GetComponent<RectTransform>();
    if (!view || !content)
        return position;
    Vector2 before = content->anchoredPosition;
    content->anchoredPosition = position;
    Rect c = content->rect(), v = view->rect();
    content->anchoredPosition = before;
    // Canvas pixels back into the content parent's units.
    Transform* parent = content->transform().parent();
    Vector3 lossy = parent ? parent->lossyScale() : Vector3::one();
    if (horizontal && lossy.x != 0)
        position.x += Cover(c.xMin(), c.xMax(), v.xMin(), v.xMax(), false) / lossy.x;
    if (vertical && lossy.y != 0)
        position.y += Cover(c.yMin(), c.yMax(), v.yMin(), v.yMax(), true) / lossy.y;
    return position;
}

} // namespace engine
